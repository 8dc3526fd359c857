#pragma once
// The four linked address and municipality boxes as Qt combo boxes. Each shows its box model
// (base/postal_boxes.h) and hands the user's typing, picking and leaving to it; the model and its
// link decide everything else.

#include <QComboBox>
#include <QStringList>
#include <memory>

#include "base/postal_boxes.h"

namespace quarel::ui {

class TPostalComboBox : public QComboBox {
 public:
  ~TPostalComboBox() override;
  base::TBaseComboBox& Box() { return *box_; }

 protected:
  TPostalComboBox(std::unique_ptr<base::TBaseComboBox> box, QWidget* parent);
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void ShowBox();

  std::unique_ptr<base::TBaseComboBox> box_;
  QStringList shownItems_;
  bool showing_ = false;
};

class TPostNrBox : public TPostalComboBox {
 public:
  explicit TPostNrBox(QWidget* parent = nullptr);
};

class TByNavnBox : public TPostalComboBox {
 public:
  explicit TByNavnBox(QWidget* parent = nullptr);
};

class TKomNavnBox : public TPostalComboBox {
 public:
  explicit TKomNavnBox(QWidget* parent = nullptr);
};

class TKomNrBox : public TPostalComboBox {
 public:
  explicit TKomNrBox(QWidget* parent = nullptr);
};

}  // namespace quarel::ui
