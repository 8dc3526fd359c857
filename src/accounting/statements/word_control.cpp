/*
 * Fills the bookmarks of an RTF document with the contents of section files and hands the finished
 * file to an external word processor. TWordControl needs SetApplication first, then Connect to
 * find the program and OpenDocument to load the file into memory. InsertBookmarkFiles changes that
 * text and writes it back, merging fonts and colours so that the sections keep their look.
 * ShowAndWait starts the program on the file on disk, so changes must have been written before it.
 * WordControl gives all callers the same object, and with it the same open document.
 */
#include "accounting/statements/word_control.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>

#include "accounting/statements/rtf_files.h"
#include "platform/folders.h"
#include "platform/process.h"
#include "platform/user_interaction.h"

namespace quarel::accounting {

namespace {

// A program that ends sooner than this and leaves the file untouched is taken to have passed the
// document on to another process, so its end does not mean that the user has finished.
constexpr std::int64_t kHandOverMs = 2000;

void Tell(const std::string& text) {
  platform::userInteraction().showMessage(platform::MessageKind::Information, "", text);
}

bool IsRegularFile(const std::string& name) {
  std::error_code ec;
  // The overload with an error code answers false for a missing or unreadable path instead of
  // throwing.
  return std::filesystem::is_regular_file(name, ec);
}

// A file's state, to see whether the program touched it.
struct FileState {
  bool exists = false;
  std::int64_t size = 0, mtimeNs = 0;
  std::string bytes;
  bool operator==(const FileState&) const = default;
};

// A missing file gives the default state, so two looks at a missing file compare as equal. The
// contents are kept as well as size and time, which reveals a change that leaves both of those as
// they were.
FileState StateOf(const std::string& name) {
  FileState s;
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return s;
  s.exists = true;
  s.size = st.st_size;
  s.mtimeNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.bytes = ReadRTFFile(name);
  return s;
}

// A bookmark of the section writer: "QV_" and six characters of a generated name.
bool IsOwnBookmark(const std::string& name) {
  // Nine characters in all, such as "QV_aB3x9Z". FillRTFBookmarks builds a file name from the
  // bookmark, so a name with other characters, a path separator among them, is turned down here.
  if (name.size() != 9 || name.compare(0, 3, "QV_") != 0) return false;
  for (std::size_t i = 3; i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

// The group of the table word ("{\fonttbl", "{\colortbl"): where it opens, and where it ends.
bool FindTable(const std::string& text, const char* word, std::size_t& open, std::size_t& end) {
  // The search also matches longer words with the same beginning, hence the comparison after
  // reading the whole word. On success open is the position of the brace and end the position just
  // after the closing one.
  open = text.find(std::string("{\\") + word);
  if (open == std::string::npos) return false;
  const TRTFWord w = ReadRTFWord(text, open + 1);
  if (w.word != word) return false;
  end = SkipRTFGroup(text, open);
  return true;
}

// Rewrites the numbers of the given words (a function of the old number) in text.
std::string Renumber(const std::string& text, const std::map<std::string, std::function<long(long)>>& words) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (c != '\\' || pos + 1 >= text.size()) {
      out += c;
      ++pos;
      continue;
    }
    const char next = text[pos + 1];
    // A backslash followed by something other than a letter is copied as a pair. In the text
    // "\\\\f0" the first two characters are an escaped backslash, and f0 must remain plain text
    // instead of being renumbered.
    if (!((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) {
      out.append(text, pos, 2);
      pos += 2;
      continue;
    }
    const TRTFWord w = ReadRTFWord(text, pos);
    const auto it = words.find(w.word);
    if (it != words.end() && w.param) {
      // Only the number is replaced. Whatever ends the word, such as the space, is copied from
      // paramEnd on: with 0 mapped to 3, "\f0 Text" becomes "\f3 Text".
      out += "\\" + w.word + std::to_string(it->second(*w.param));
      out.append(text, w.paramEnd, w.end - w.paramEnd);
    } else {
      out.append(text, pos, w.end - pos);
    }
    pos = w.end;
  }
  return out;
}

// The font entries of a table group "{\fonttbl{\f0 ...;}{\f1 ...;}}" with their numbers.
std::vector<std::pair<long, std::string>> FontEntries(const std::string& text, std::size_t open, std::size_t end) {
  std::vector<std::pair<long, std::string>> entries;
  for (std::size_t pos = open + 1; pos + 1 < end;) {
    if (text[pos] != '{') {
      ++pos;
      continue;
    }
    const std::size_t entryEnd = SkipRTFGroup(text, pos);
    const std::string entry = text.substr(pos, entryEnd - pos);
    // An entry without a number of its own gets its position in the table.
    long number = static_cast<long>(entries.size());
    for (std::size_t p = 1; p < entry.size() && entry[p] == '\\';) {
      const TRTFWord w = ReadRTFWord(entry, p);
      if (w.word == "f" && w.param) {
        number = *w.param;
        break;
      }
      // Nothing was read beyond the backslash, so the loop stops here instead of standing still.
      if (w.end == p + 1) break;
      p = w.end;
    }
    entries.emplace_back(number, entry);
    pos = entryEnd;
  }
  return entries;
}

// Words of the document's start that mean nothing inside another document's body.
bool IsDocumentWord(const std::string& word) {
  static const char* const kWords[] = {"rtf",     "ansi",      "mac",   "pc",       "pca",      "ansicpg",    "deff",
                                       "deflang", "deflangfe", "adeff", "adeflang", "viewkind", "nouicompat", "uc",
                                       "paperw",  "paperh",    "margl", "margr",    "margt",    "margb"};
  for (const char* w : kWords)
    if (word == w) return true;
  return false;
}

// The inner text of the document's outer group without its tables and document words.
std::string BodyOf(const std::string& text) {
  const std::size_t open = text.find('{');
  if (open == std::string::npos) return text;
  const std::size_t close = SkipRTFGroup(text, open);
  // Cuts off the outer braces: for "{abc}" open is 0 and close is 5, which leaves three
  // characters. The condition keeps the length from going below zero when the group ends right
  // after its brace.
  const std::string inner = text.substr(open + 1, (close > open + 1 ? close - 1 : open + 1) - open - 1);
  static const char* const kTables[] = {"fonttbl", "colortbl",  "stylesheet",        "info",
                                        "filetbl", "listtable", "listoverridetable", "rsidtbl"};
  std::string out;
  for (std::size_t pos = 0; pos < inner.size();) {
    const char c = inner[pos];
    if (c == '{' && pos + 1 < inner.size() && inner[pos + 1] == '\\') {
      // Of the groups marked with "\*" only the generator is dropped. Others, bookmarks among
      // them, go on into the body.
      if (inner.compare(pos + 1, 3, "\\*\\") == 0) {
        const TRTFWord w = ReadRTFWord(inner, pos + 3);
        if (w.word == "generator") {
          pos = SkipRTFGroup(inner, pos);
          continue;
        }
      } else {
        const TRTFWord w = ReadRTFWord(inner, pos + 1);
        bool table = false;
        // The whole group is skipped, as a table inside the body of another document would be out
        // of place. Fonts and colours are carried over separately by MergeRTFBody.
        for (const char* t : kTables) table = table || w.word == t;
        if (table) {
          pos = SkipRTFGroup(inner, pos);
          continue;
        }
      }
    }
    if (c == '\\' && pos + 1 < inner.size() && ((inner[pos + 1] >= 'a' && inner[pos + 1] <= 'z'))) {
      const TRTFWord w = ReadRTFWord(inner, pos);
      // A document word disappears together with its number and delimiter, since w.end lies after
      // both.
      if (!IsDocumentWord(w.word)) out.append(inner, pos, w.end - pos);
      pos = w.end;
      continue;
    }
    if (c == '\\' && pos + 1 < inner.size()) {
      out.append(inner, pos, 2);
      pos += 2;
      continue;
    }
    out += c;
    ++pos;
  }
  return out;
}

}  // namespace

// Replaces the range from..to of doc by the body of text. The range must lie behind the font and
// colour tables of doc, as their positions are used again after the replacement.
void MergeRTFBody(std::string& doc, std::size_t from, std::size_t to, const std::string& text) {
  // The text's fonts get numbers after the document's own.
  std::size_t open = 0, end = 0;
  std::vector<std::pair<long, std::string>> docFonts, textFonts;
  const bool docHasFonts = FindTable(doc, "fonttbl", open, end);
  if (docHasFonts) docFonts = FontEntries(doc, open, end);
  std::size_t tOpen = 0, tEnd = 0;
  if (FindTable(text, "fonttbl", tOpen, tEnd)) textFonts = FontEntries(text, tOpen, tEnd);
  long next = 0;
  // New numbers start after the highest one in use, not after the count. A document with fonts 0
  // and 4 gives the text's fonts 0 and 1 the numbers 5 and 6.
  for (const auto& [n, entry] : docFonts) next = std::max(next, n + 1);
  std::map<long, long> fontMap;
  std::string newFonts;
  for (const auto& [n, entry] : textFonts) {
    const long newNo = next++;
    fontMap[n] = newNo;
    newFonts += Renumber(entry, {{"f", [newNo](long) { return newNo; }}});
  }
  // The fallback for a font number that the text uses but does not define: the new number of its
  // lowest defined font, or 0 when it defines none.
  const long firstNew = textFonts.empty() ? 0 : fontMap.begin()->second;
  auto mapFont = [&fontMap, firstNew](long n) {
    const auto it = fontMap.find(n);
    return it != fontMap.end() ? it->second : firstNew;
  };

  // Colours likewise, after the document's.
  long colourOffset = 0;
  std::string textColours;
  std::size_t cOpen = 0, cEnd = 0;
  if (FindTable(text, "colortbl", cOpen, cEnd)) {
    const TRTFWord w = ReadRTFWord(text, cOpen + 1);
    textColours = text.substr(w.end, cEnd - 1 - w.end);
  }
  std::size_t dcOpen = 0, dcEnd = 0;
  const bool docHasColours = FindTable(doc, "colortbl", dcOpen, dcEnd);
  if (docHasColours) {
    const std::string table = doc.substr(dcOpen, dcEnd - dcOpen);
    // Each colour entry ends in a semicolon, so their count is the number of entries. For
    // "{\colortbl ;\red255\green0\blue0;}" it is 2, and the text's \cf1 becomes \cf3.
    colourOffset = static_cast<long>(std::count(table.begin(), table.end(), ';'));
  }
  auto shiftColour = [colourOffset](long n) { return n + colourOffset; };
  std::map<std::string, std::function<long(long)>> words = {{"f", mapFont}};
  for (const char* c :
       {"cf", "cb", "highlight", "chcbpat", "chcfpat", "clcbpat", "clcfpat", "brdrcf", "cbpat", "cfpat"})
    words[c] = shiftColour;

  // The body first: it stands after the tables, so their positions stay.
  doc.replace(from, to - from, "{" + Renumber(BodyOf(text), words) + "}");
  // Colours are inserted before fonts because dcEnd was measured earlier, and a longer font table
  // in front of the colour table would make it point to the wrong place.
  if (!textColours.empty()) {
    if (docHasColours) {
      doc.insert(dcEnd - 1, textColours);
    } else if (docHasFonts) {
      doc.insert(FindTable(doc, "fonttbl", open, end) ? end : 0, "{\\colortbl " + textColours + "}");
    }
  }
  if (!newFonts.empty()) {
    // Looked up again, as the colours may have moved the table. Inserting at end - 1 keeps the
    // entries inside its closing brace.
    if (FindTable(doc, "fonttbl", open, end)) {
      doc.insert(end - 1, newFonts);
    } else {
      const std::size_t at = doc.find('{') == std::string::npos ? 0 : doc.find('{') + 1;
      const TRTFWord w = ReadRTFWord(doc, at);
      // Without a font table a new one is placed right after the rtf word and its number, which
      // must remain the first word of the document.
      doc.insert(w.word == "rtf" ? w.paramEnd : at, "{\\fonttbl" + newFonts + "}");
    }
  }
}

bool TBlockingWordRunner::RunWaiting(const std::string& program, const std::vector<std::string>& args,
                                     const std::string& message, const std::function<bool(std::int64_t ms)>& keepOpen,
                                     const std::function<void()>& onEnd) {
  platform::UserInteraction& ui = platform::userInteraction();
  const auto start = std::chrono::steady_clock::now();
  ui.showWaiting(message);
  // Blocks until the program ends but keeps handling events meanwhile, so the user interface stays
  // alive.
  const platform::ProcessResult r = platform::runProcessAndWait(program, args, [&ui] { ui.processEvents(); });
  ui.hideWaiting();
  // Returns before onEnd, so a program that never started does not cause the document to be
  // deleted.
  if (!r.started) return false;
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  // The message box holds the call until the user closes it. Only then does onEnd run, which may
  // delete the file still open in the other process.
  if (keepOpen && keepOpen(ms)) ui.showMessage(platform::MessageKind::Information, "", message);
  if (onEnd) onEnd();
  return true;
}

void TWordControl::SetApplication(TWordRunner* runner, std::function<std::string()> findProgram) {
  // Kept as a plain pointer without ownership, so the runner has to live as long as it is used
  // here. A null pointer makes the later calls throw.
  runner_ = runner;
  findProgram_ = std::move(findProgram);
}

void TWordControl::RequireApplication() const {
  if (runner_ == nullptr) throw EMSWordException("MSWord not assigned");
}

bool TWordControl::Connect() {
  RequireApplication();
  // Without a search function the path is empty and the check below throws. The method therefore
  // either returns true or throws, and never returns false.
  program_ = findProgram_ ? findProgram_() : std::string();
  if (program_.empty() || !IsRegularFile(program_) || ::access(program_.c_str(), X_OK) != 0)
    throw EMSWordException("Tekstbehandlingsprogrammet " + program_ + " kan ikke startes.");
  connected_ = true;
  return true;
}

bool TWordControl::OpenDocument() {
  RequireApplication();
  // A missing name counts as a caller's error and throws, while a missing file is reported to the
  // user and gives false.
  if (DocumentName.empty()) throw EMSWordException("No Documentname given");
  if (!IsRegularFile(DocumentName)) {
    Tell(DocumentName + " kunne ikke åbnes.");
    return false;
  }
  document_ = ReadRTFFile(DocumentName);
  return true;
}

int FillRTFBookmarks(std::string& doc, const std::string& folder, bool deleteFiles) {
  static const std::string kStart = "{\\*\\bkmkstart ";
  int count = 0;
  // There is no step forward after a replacement: the search resumes at the start of the inserted
  // text, so bookmarks brought in by a section file are filled as well.
  for (std::size_t at = doc.find(kStart); at != std::string::npos; at = doc.find(kStart, at)) {
    const std::size_t nameEnd = doc.find('}', at);
    if (nameEnd == std::string::npos) break;
    const std::string name = doc.substr(at + kStart.size(), nameEnd - at - kStart.size());
    const std::string endMark = "{\\*\\bkmkend " + name + "}";
    const std::size_t endAt = doc.find(endMark, nameEnd);
    // Foreign bookmarks and those without an end mark are left as they are, and the search goes on
    // behind the start mark.
    if (!IsOwnBookmark(name) || endAt == std::string::npos) {
      at = nameEnd;
      continue;
    }
    // Bookmarks without a file count too, since their marks are removed and the document has
    // changed.
    ++count;
    const std::string file = platform::joinPath(folder, name + ".rtf");
    if (IsRegularFile(file)) {
      MergeRTFBody(doc, at, endAt + endMark.size(), ReadRTFFile(file));
    } else {
      // The bookmark goes, the text between its marks stays.
      doc.erase(endAt, endMark.size());
      // The end mark had to go first: it lies further back, and erasing the start mark before it
      // would have made endAt wrong.
      doc.erase(at, nameEnd + 1 - at);
    }
    if (deleteFiles) DeleteRTFFile(file);
  }
  return count;
}

int TWordControl::InsertBookmarkFiles(bool deleteFiles, const std::string& folder) {
  RequireApplication();
  int count = 0;
  try {
    count = FillRTFBookmarks(document_, folder, deleteFiles);
    // The file is written only when a bookmark was handled. Errors from filling or writing are
    // shown to the user and do not reach the caller.
    if (count > 0) CreateRTFFile(DocumentName, document_);
  } catch (const std::exception& e) {
    Tell(e.what());
  }
  return count;
}

bool TWordControl::Quit(bool saveChanges) {
  RequireApplication();
  // The text is saved before WordQuit, which clears both the name and the text.
  if (saveChanges && !DocumentName.empty()) CreateRTFFile(DocumentName, document_);
  WordQuit();
  return true;
}

bool TWordControl::ShowAndWait() {
  RequireApplication();
  const std::string name = DocumentName;
  // Has to be taken before the program starts, because keepOpen compares the file with this state.
  const FileState before = StateOf(name);
  const bool deleteAtEnd = DeleteOnQuit;
  // An end after 300 ms with the file unchanged keeps the message open; the same 300 ms with a
  // changed file, or an end after 2000 ms, does not.
  auto keepOpen = [name, before](std::int64_t ms) { return ms < kHandOverMs && StateOf(name) == before; };
  // The end may come after this call returned: it works on what it was given.
  auto onEnd = [this, name, deleteAtEnd] {
    if (deleteAtEnd) DeleteRTFFile(name);
    // If another document has been set in the meantime, its name and text are left alone.
    if (DocumentName == name) WordQuit();
  };
  const bool started = runner_->RunWaiting(program_, {name}, kWordWaitText, keepOpen, onEnd);
  if (!started) Tell("Tekstbehandlingsprogrammet " + program_ + " kan ikke startes.");
  return started;
}

void TWordControl::WordQuit() {
  connected_ = false;
  // The deletion needs the name, so it comes before the clearing.
  if (DeleteOnQuit && !DocumentName.empty()) DeleteRTFFile(DocumentName);
  DocumentName.clear();
  document_.clear();
}

TWordControl& WordControl() {
  // Created at the first call and shared from then on.
  static TWordControl control;
  return control;
}

}  // namespace quarel::accounting
