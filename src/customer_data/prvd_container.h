#pragma once
// The customer container file: a typed stream file whose header text marks it as a customer container
// and records the version of each block kind, holding named blocks under bookmarks of their names.
// TPrivDataObj reads a whole file or one block, writes a whole new file, or replaces one block of an
// existing file. No one keeps a container open: each read or write creates one, does its work and
// frees it again.
//
// Writes are safe against a crash at any point: a save builds the whole new file in a work file beside
// its final name, with every block it writes, pushes it to disk and renames it into place, so the file on
// disk is always the old one or the new one. The work file is created only where no name exists and
// never through a link (platform/atomic_file.h); the new file keeps the old one's permissions.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/log.h"
#include "base/obj_list.h"
#include "base/strm_dsk.h"
#include "customer_data/prvd_blocks.h"
#include "platform/file.h"

namespace quarel::customer_data {

// A customer file whose list of blocks is missing or unreadable (a file cut short, or no customer file
// at all). Such a file is neither read as empty nor written to: its blocks would become unreachable.
// The text is the Danish message for the user.
class EPrvdFilBeskadiget : public base::EStrmDskError {
 public:
  using base::EStrmDskError::EStrmDskError;
};

// A customer file that is a link to a file in another folder (or to nothing): a write would change a file
// outside the data area, so it is refused and nothing is written. The text is the Danish message.
class EPrvdFilHenvisning : public base::EStrmDskError {
 public:
  using base::EStrmDskError::EStrmDskError;
};

// What a user is told when reading or writing the customer file fil raised e: in Danish, what is wrong
// with the file (empty, in use, missing, not a customer file, damaged, not to be written); the stream's own
// English texts are for the log only.
std::string KundefilFejltekst(const std::string& fil, const std::exception& e);

// The Danish cause of a failed write of the file fil that e carries, with what to do: no more space on its
// disk, no permission to write its folder, a drive that is read only; empty when e carries none of them.
std::string SkrivefejlTekst(const std::string& fil, const std::exception& e);

// What a user is told of a customer file fil that belongs to another user: the program writes into no
// other user's file.
std::string AndenBrugersKundefilTekst(const std::string& fil);

class TPrivDataObj : public base::TObjStrmBase {
 public:
  // loaders: the block classes beyond the container's own, in the order they are asked; may be nil. It
  // must outlive the container.
  explicit TPrivDataObj(const TPrvdLoadListObj* loaders = nullptr);
  ~TPrivDataObj() override;

  void CopyTo(base::TObjBase& dest) const override;
  std::unique_ptr<base::TObjBase> Clone() const override;
  void WriteTxt(std::ostream& f, std::uint8_t indent) const override;

  // Replaces the block list by every block of the file, in bookmark order. Each name is read once (a
  // repeated name gives its first block once), and a bookmark that points into bytes already read is
  // not read again, so the work stays in proportion to the file. False, the list unchanged, when the
  // main version of the file is refused.
  bool LoadAllFromFile(const std::string& fileName);
  // Writes a new file (replacing an existing one) holding every block of the list.
  bool SaveAllToFile(const std::string& fileName);
  // One block after the version check of its kind; nil when the block is missing or its version is
  // refused (HeaderOk 0). BlockVersion receives the stored version of the kind either way.
  std::unique_ptr<base::TObjStrmBase> LoadBlock(const std::string& fileName, const std::string& blockName);
  // The stored version of the block's kind as the file's header records it, without reading any block;
  // 100 for a file whose header names none.
  std::uint16_t StoredBlockVersion(const std::string& fileName, const std::string& blockName);
  // One block stored behind a bookmark header, accepted by the validator instead of the version check.
  // header receives the bookmark header (nil when the file has none under the name).
  std::unique_ptr<base::TObjStrmBase> LoadBlockValidated(const std::string& fileName, const std::string& blockName,
                                                         const TPrvdBlockHeaderValidatorObj& validator,
                                                         std::unique_ptr<base::TStrmBookMarkHeader>& header);
  // Writes one block: into a new file when isNew, otherwise in place of the block of that name (or
  // added), the header's version of the block's kind set to the written one. With checkVersion a
  // refused stored version writes nothing and answers false (HeaderOk 0, BlockVersion that version).
  // False also when the new file could not be opened again after a second try; it then never takes the
  // old one's place. Errors of the stream pass to the caller, the file untouched.
  bool SaveBlock(const std::string& fileName, bool isNew, bool checkVersion, const TPrvdDataBlockObj& block);
  // SaveBlock of several blocks in one step: all of them reach the file by one rename, or none does. The
  // blocks are written in the order given, as one SaveBlock after the other would place them; their names
  // must differ. With checkVersion a refused stored version of any of their kinds writes nothing.
  bool SaveBlocks(const std::string& fileName, bool isNew, bool checkVersion,
                  const std::vector<const TPrvdDataBlockObj*>& blocks);

  // Nil when index is not below the count.
  base::TObjBase* GetBlock(std::int32_t index) const;
  std::int32_t BlockCount() const { return blocks_->Count(); }
  // The list owns the block.
  void AddBlock(std::unique_ptr<base::TObjBase> block);
  // The first block whose name equals name exactly, or -1.
  std::int32_t IndexOfBlock(const std::string& name) const;

  // Trace files of the stream (created anew by each read, respectively write), none when empty.
  std::string StrmLoadFile;
  std::string StrmSaveFile;
  // The description of headers built for new files (at most 183 characters fit).
  std::string HeaderDescStr;
  // After LoadBlock, LoadBlockValidated and a checked SaveBlock: 1 when the block's version was
  // accepted, 0 when refused.
  std::uint8_t HeaderOk = 1;
  // After LoadBlock and a checked SaveBlock: the stored version of the block's kind.
  std::uint16_t BlockVersion = 100;
  // The bookmark header while LoadBlockValidated reads its block; nil otherwise.
  const base::TStrmBookMarkHeader* BookMarkHeader() const { return bookMarkHeader_.get(); }

 protected:
  // The version check of a block kind against the file's header text; version receives the kind's
  // stored version. This program's check (KontrollerPrvdHeader); the readers of an earlier income year's
  // files put that year's own acceptance and current block version in its place.
  virtual bool KontrollerBlokVersion(std::string_view headerText, int kind, std::uint16_t& version);

 private:
  class Session;

  // The one way a save reaches the disk: fill writes the new file into a work file beside target (with
  // mode, the permissions of the file it replaces, if any); once it opens again it is renamed into
  // target's place, else it is built once more. False when neither time gave a file that opens. With
  // checked, fill copies a draft that Verify accepted already, and the work file is not read back.
  bool Publish(const std::string& target, std::optional<unsigned> mode,
               const std::function<void(platform::File& work)>& fill, bool checked = false) const;
  // A new file of the blocks at target; mode: the permissions of the file it replaces, if any.
  bool WriteNewFile(const std::string& target, const std::vector<const base::TObjBase*>& blocks,
                    std::optional<unsigned> mode);
  // The blocks replaced, and the header text set, in the open work file of a save.
  void ReplaceBlocks(platform::File work, const std::vector<const TPrvdDataBlockObj*>& blocks,
                     const std::string& headerText) const;
  // The written file (or draft) opens again and its list of blocks is intact.
  bool Verify(const platform::File& written) const;
  void StartSaveTrace(base::TStrmDskObj& stream, base::TraceFile& trace) const;

  const TPrvdLoadListObj* loaders_;
  std::unique_ptr<base::TObjList> blocks_;
  std::unique_ptr<base::TStrmBookMarkHeader> bookMarkHeader_;
};

// The read pattern of every block: a container reads the block; nil when it is missing or refused.
// A block of another class under the name raises base::EInvalidCast.
template <class T>
std::unique_ptr<T> LaesPrvdBlok(const std::string& fileName, const std::string& blockName,
                                const TPrvdLoadListObj* loaders = nullptr) {
  TPrivDataObj container(loaders);
  std::unique_ptr<base::TObjStrmBase> obj = container.LoadBlock(fileName, blockName);
  if (!obj) return nullptr;
  auto* block = dynamic_cast<T*>(obj.get());
  if (block == nullptr) throw base::EInvalidCast("Invalid class typecast");
  obj.release();
  return std::unique_ptr<T>(block);
}

// The write pattern: the block into the file, created when it does not exist. The caller keeps the block.
bool GemPrvdBlok(const std::string& fileName, const TPrvdDataBlockObj& block,
                 const TPrvdLoadListObj* loaders = nullptr);
// The same for several blocks of one customer file, written in one step (TPrivDataObj::SaveBlocks).
bool GemPrvdBlokke(const std::string& fileName, const std::vector<const TPrvdDataBlockObj*>& blocks,
                   const TPrvdLoadListObj* loaders = nullptr);

// Removes the work files that saves which ended half-way left beside a customer file; a work file that
// a running save holds stays. What they left is never read. Answers the work files removed.
std::vector<std::string> RydKundefilensArbejdsfiler(const std::string& fileName);

}  // namespace quarel::customer_data
