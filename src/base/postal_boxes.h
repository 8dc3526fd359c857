#pragma once
// The four linked selection boxes of an address and a taxation municipality: post code, town,
// municipality name and municipality number. A box here is the plain model of a combo box (text,
// items, selection) with its notifications; a window's widget shows it and passes the user's edits,
// picks and leaving on. The link (TPostByKomLink) makes the boxes follow each other.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/exceptions.h"

namespace quarel::base {

class TPostByKomLink;
class TSortedObjBase;
class TSortedObjList;

// The slot of a box in its link.
enum TPostByKomBoxKind { pbkPostNr = 0, pbkByNavn = 1, pbkKomNavn = 2, pbkKomNr = 3 };

class TBaseComboBox {
 public:
  TBaseComboBox() = default;
  // A box destroyed while linked leaves its slot empty, never dangling.
  virtual ~TBaseComboBox();
  TBaseComboBox(const TBaseComboBox&) = delete;
  TBaseComboBox& operator=(const TBaseComboBox&) = delete;

  // The window's own handlers, in the order the box raises them.
  std::function<void()> OnChange;
  std::function<void()> OnClick;
  // When set, a selection runs it instead of the change notification (and the link then stays still).
  std::function<void()> OnSelect;
  // The widget showing the box redraws from the model.
  std::function<void()> OnStateChanged;

  std::string DefaultValue;

  TPostByKomLink* Link() const { return link_; }
  // Registers the box in the slot of its kind; a box already there is unlinked first. Raises
  // Exception for a box of none of the four kinds.
  void SetLink(TPostByKomLink* value);

  // The user typed: the text changes and the change notification runs.
  void UserEdit(std::string_view text);
  // The user picked an item from the list.
  void UserPick(int index);
  // Focus leaves the box: a text that is not an item gives way to DefaultValue when that is an item,
  // else to nothing.
  void DoExit();

  // Selects the first item beginning with text (any case); the edit text keeps text's own spelling
  // and the rest comes from the item. A changed selection notifies. An empty text clears the
  // selection, notifies and answers false; no such item answers false and changes nothing.
  bool SelectText(std::string_view text);
  // The text as a number; 65535 when it is none.
  std::uint16_t GetNumber() const;
  // Empties the box and appends the item text of every entry of list the box admits.
  void FillFromList(const TSortedObjList& list);

  // The box's kind, or -1 for a box of another class.
  int Kind() const;
  virtual std::string ClassName() const { return "TBaseComboBox"; }
  virtual bool AcceptItem(const TSortedObjBase& item) const = 0;

  // The plain combo box.
  const std::string& Text() const { return text_; }
  const std::vector<std::string>& Items() const { return items_; }
  int ItemIndex() const { return itemIndex_; }
  // Sets the selection without any notification (-1: none).
  void SetItemIndex(int index);
  // Empties the text and the items.
  void Clear();
  void AddItem(std::string_view text);
  bool Sorted() const { return sorted_; }
  // Sorted items stand in Danish order; switching it on sorts the items there are.
  void SetSorted(bool value);
  // The index of the item equal to text (any case), -1 when none.
  int IndexOfItem(std::string_view text) const;
  bool TextIsItem() const { return IndexOfItem(text_) >= 0; }
  // The first item that begins with prefix (any case), -1 when none.
  int IndexOfPrefix(std::string_view prefix) const;

  // The look the window gives the box: the longest text typed (0: any) and the width in pixels
  // (0: the window's).
  int MaxLength() const { return maxLength_; }
  int Width() const { return width_; }

 protected:
  virtual std::string ItemText(const TSortedObjBase& item) const = 0;
  void SetLook(int maxLength, int width) {
    maxLength_ = maxLength;
    width_ = width;
  }

 private:
  void Change();
  void CallNotifyChange();
  void Selected();
  void StateChanged() const;
  void InsertItem(std::string_view text);
  [[noreturn]] void RaiseWrongType(const char* operation) const;

  TPostByKomLink* link_ = nullptr;
  std::string text_;
  std::vector<std::string> items_;
  int itemIndex_ = -1;
  bool sorted_ = false;
  int maxLength_ = 0;
  int width_ = 0;
};

class TPostNrComboBox : public TBaseComboBox {
 public:
  TPostNrComboBox() { SetLook(4, 55); }
  std::string ClassName() const override { return "TPostNrComboBox"; }
  bool AcceptItem(const TSortedObjBase& item) const override;

 protected:
  std::string ItemText(const TSortedObjBase& item) const override;
};

class TByNavnComboBox : public TBaseComboBox {
 public:
  std::string ClassName() const override { return "TByNavnComboBox"; }
  bool AcceptItem(const TSortedObjBase& item) const override;

 protected:
  std::string ItemText(const TSortedObjBase& item) const override;
};

// A municipality is offered once it exists (StartAar after 2000 and not after the link's AppYear)
// and while it has not been replaced (FoersteAar 0 or after AppYear).
class TKomNavnComboBox : public TBaseComboBox {
 public:
  std::string ClassName() const override { return "TKomNavnComboBox"; }
  bool AcceptItem(const TSortedObjBase& item) const override;

 protected:
  std::string ItemText(const TSortedObjBase& item) const override;
};

class TKomNrComboBox : public TBaseComboBox {
 public:
  TKomNrComboBox() { SetLook(3, 50); }
  std::string ClassName() const override { return "TKomNrComboBox"; }
  bool AcceptItem(const TSortedObjBase& item) const override;

 protected:
  std::string ItemText(const TSortedObjBase& item) const override;
};

}  // namespace quarel::base
