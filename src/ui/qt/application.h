#pragma once
// The programs' QApplication: no exception ever crosses Qt's event loop. An exception that escapes an
// event handler or a slot is shown in the box of the unhandled error ("<title>-fejl", through the
// installed platform::UserInteraction) and the program goes on. The main window installs its own
// handler (TfKWSDI::ApplicationException); without one the same box is shown. The toolkit's own
// dialogs are in Danish, every entry field refuses the characters its text cannot store
// (ui/qt/tegnsaet_vagt.h), and the C library reads and writes numbers alike whatever the machine's locale.

#include <QApplication>
#include <QTranslator>
#include <exception>
#include <functional>
#include <string>

namespace quarel::ui {

class QuarelApplication : public QApplication {
  Q_OBJECT

 public:
  QuarelApplication(int& argc, char** argv);
  ~QuarelApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

  using ExceptionHandler = std::function<void(const std::string& message)>;
  // Replaces the handler; an empty one restores the default box.
  void SetExceptionHandler(ExceptionHandler handler);
  // The running application, or nullptr when the QApplication is not a QuarelApplication.
  static QuarelApplication* Instance();

  // The box of the unhandled error, with the message of the exception.
  static void ShowApplicationException(const std::string& message);
  // How many events are being handled now: 1 for one the main loop hands out, more while a handler runs a
  // loop of its own (a modal dialog, a wait that keeps the program answering).
  static int EventDepth();

 private:
  void Handle(const std::string& message);

  ExceptionHandler handler_;
  QTranslator translator_;
};

}  // namespace quarel::ui
