#pragma once
// The word processor of the accounting module when the user chose "Microsoft Word": the one place that
// shows, completes and edits the module's RTF documents in it. The program is run as a program of its own
// with the document as its one argument; filling the texts into a document prepared with bookmarks is
// done here, in the file, before the program sees it. Printing goes through the print engine, never the
// word processor.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/exceptions.h"

namespace quarel::accounting {

class EMSWordException : public base::Exception {
 public:
  using base::Exception::Exception;
};

// Runs the word processor under the waiting message. The window layer runs it beside its event loop
// (the message closes when the program ends); without one the program is waited for.
class TWordRunner {
 public:
  virtual ~TWordRunner() = default;
  // Starts program with args, never through a shell, and shows message with an OK button until the
  // program ends or OK is pressed. keepOpen is asked when the program ends with the time it ran: true
  // leaves the message until OK. onEnd runs once when the program has ended, which may be after the
  // call returned (OK pressed first). False when the program could not be started (onEnd does not run).
  virtual bool RunWaiting(const std::string& program, const std::vector<std::string>& args, const std::string& message,
                          const std::function<bool(std::int64_t ms)>& keepOpen, const std::function<void()>& onEnd) = 0;
};

// Waits for the program with the platform's process call, the message shown as a waiting text, and
// shows the message with OK afterwards when keepOpen asks for it.
class TBlockingWordRunner : public TWordRunner {
 public:
  bool RunWaiting(const std::string& program, const std::vector<std::string>& args, const std::string& message,
                  const std::function<bool(std::int64_t ms)>& keepOpen, const std::function<void()>& onEnd) override;
};

inline constexpr const char* kWordWaitText =
    "Denne dialog lukker automatisk når Microsoft Word lukker.\r"
    "Lukker dialogen ikke skal du trykke på 'OK' knappen";

class TWordControl {
 public:
  // The runner (not owned) and the finder of the program, bound while the main window is made.
  void SetApplication(TWordRunner* runner, std::function<std::string()> findProgram);
  bool IsAssigned() const { return runner_ != nullptr; }

  // Finds the program; raises EMSWordException when there is none or it cannot be run.
  bool Connect();
  bool Connected() const { return connected_; }
  // Reads DocumentName; false (told) when it cannot be read.
  bool OpenDocument();
  // Fills every bookmark the program made ("QV_" and six generated characters) with the body of
  // folder/<name>.rtf, its font and colour tables merged and renumbered; a bookmark without its file is
  // removed. Other bookmarks are left alone. The document is written back; the number of bookmarks
  // handled. deleteFiles: the texts' files are deleted.
  int InsertBookmarkFiles(bool deleteFiles, const std::string& folder);
  // Writes the document when saveChanges; disconnects as when the program ends.
  bool Quit(bool saveChanges);
  // Opens DocumentName in the program under the waiting message. A program that ends within two seconds
  // with the file unchanged gave it to a running copy: the message then stays until OK. When the program
  // ends, DocumentName is deleted if DeleteOnQuit.
  bool ShowAndWait();
  // The program has ended: disconnected, the document deleted when DeleteOnQuit, the name emptied.
  void WordQuit();

  // The document in memory (after OpenDocument).
  const std::string& Document() const { return document_; }

  std::string DocumentName;
  bool DeleteOnQuit = true;

 private:
  void RequireApplication() const;

  TWordRunner* runner_ = nullptr;
  std::function<std::string()> findProgram_;
  std::string program_;
  std::string document_;
  bool connected_ = false;
};

// The program's one control.
TWordControl& WordControl();

// Fills the bookmarks of doc that the program made (see InsertBookmarkFiles) from folder; the number handled.
int FillRTFBookmarks(std::string& doc, const std::string& folder, bool deleteFiles);

// Merges the body of the RTF document text into doc in place of [from, to), its font and colour
// tables appended to doc's and its numbers renumbered.
void MergeRTFBody(std::string& doc, std::size_t from, std::size_t to, const std::string& text);

}  // namespace quarel::accounting
