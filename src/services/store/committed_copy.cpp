#include "services/store/committed_copy.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "engine/device/read_only_file.h"

namespace jolo::store {
namespace {

namespace fs = std::filesystem;

// The names that SQLite is given and derives; it opens nothing else.
constexpr const char* DATABASE = "data.db";
constexpr const char* JOURNAL = "data.db-journal";

constexpr std::string_view TAG{"SQLite format 3\0", 16};
constexpr std::uint64_t BLOCK = 4096;  // bytes of a piece of what SQLite writes; a page is one or more, or a part
constexpr std::uint64_t LEAST_ROOM = std::uint64_t{8} << 20;  // bytes that SQLite may always write
constexpr int SECTOR_SIZE = 512;
constexpr std::uint64_t CHANGE_AT = 24;  // where a database's header counts the changes committed to it
constexpr int MOST_OPENINGS = 3;  // tries to find the file and its journal as one pair while another program works

bool isZero(const char* bytes, std::uint64_t amount) {
  return std::all_of(bytes, bytes + amount, [](char byte) { return byte == 0; });
}

// A file as SQLite sees it: what lies on the disk, where nothing has been written over it, and else what was.
class Layer {
 public:
  explicit Layer(std::optional<ReadOnlyFile> below) : below_(std::move(below)) { forgetWrites(); }

  bool exists() const { return exists_; }
  std::uint64_t size() const { return size_; }
  std::uint64_t written() const { return blocks_.size() * BLOCK; }

  // Fewer bytes than asked for at the end of the file, and nothing when the disk fails.
  std::optional<std::uint64_t> read(char* out, std::uint64_t amount, std::uint64_t offset) const {
    const std::uint64_t found = offset < size_ ? std::min(amount, size_ - offset) : 0;
    for (std::uint64_t done = 0; done < found;) {
      const std::uint64_t at = offset + done;
      const std::uint64_t piece = std::min(found - done, BLOCK - at % BLOCK);
      if (!readPiece(out + done, piece, at)) return std::nullopt;
      done += piece;
    }
    return found;
  }

  // False where it would need more room than `room` bytes of blocks, or the disk fails.
  bool write(const char* data, std::uint64_t amount, std::uint64_t offset, std::uint64_t room) {
    for (std::uint64_t done = 0; done < amount;) {
      const std::uint64_t at = offset + done;
      const std::uint64_t piece = std::min(amount - done, BLOCK - at % BLOCK);
      std::string* block = blockAt(at / BLOCK, room);
      if (!block) return false;
      std::memcpy(block->data() + at % BLOCK, data + done, piece);
      done += piece;
    }
    size_ = std::max(size_, offset + amount);
    return true;
  }

  void truncate(std::uint64_t size) {
    blocks_.erase(blocks_.lower_bound((size + BLOCK - 1) / BLOCK), blocks_.end());
    if (const auto last = blocks_.find(size / BLOCK); last != blocks_.end())
      std::fill(last->second.begin() + static_cast<std::ptrdiff_t>(size % BLOCK), last->second.end(), '\0');
    belowSize_ = std::min(belowSize_, size);
    size_ = size;
  }

  void create() { exists_ = true; }
  void remove() {
    truncate(0);
    exists_ = false;
  }

  // Back to what lies on the disk.
  void forgetWrites() {
    blocks_.clear();
    belowSize_ = below_ ? below_->size() : 0;
    size_ = belowSize_;
    exists_ = below_.has_value();
  }

 private:
  bool readPiece(char* out, std::uint64_t amount, std::uint64_t offset) const {
    if (const auto block = blocks_.find(offset / BLOCK); block != blocks_.end()) {
      std::memcpy(out, block->second.data() + offset % BLOCK, amount);
      return true;
    }
    const std::uint64_t fromBelow = offset < belowSize_ ? std::min(amount, belowSize_ - offset) : 0;
    const std::optional<std::size_t> read = fromBelow ? below_->readAt(out, fromBelow, offset) : 0;
    if (!read) return false;
    std::memset(out + *read, 0, amount - *read);  // a hole, or a file that another program has cut shorter
    return true;
  }

  // A block that is written for the first time starts as what was there.
  std::string* blockAt(std::uint64_t index, std::uint64_t room) {
    if (const auto block = blocks_.find(index); block != blocks_.end()) return &block->second;
    if (written() + BLOCK > room) return nullptr;
    std::string bytes(BLOCK, '\0');
    const std::uint64_t start = index * BLOCK;
    if (start < size_ && !read(bytes.data(), BLOCK, start)) return nullptr;
    return &blocks_.emplace(index, std::move(bytes)).first->second;
  }

  std::optional<ReadOnlyFile> below_;
  std::uint64_t belowSize_ = 0;  // how far what lies below still counts, once SQLite has cut the file shorter
  std::uint64_t size_ = 0;
  bool exists_ = false;
  std::map<std::uint64_t, std::string> blocks_;  // by index, each BLOCK bytes
};

// SQLite allocates it and hands it to every call.
struct OpenFile {
  sqlite3_file base;  // first, as SQLite takes the whole for one
  CopyDisk* disk;
  Layer* layer;
};

}  // namespace

// The file system through which the copy is read. It is known to SQLite by a name of its own for as long as it
// lives, and lends the system's own file system its clock, chance and sleep.
class CopyDisk {
 public:
  CopyDisk(ReadOnlyFile database, std::optional<ReadOnlyFile> journal)
      : room_(std::max(database.size(), LEAST_ROOM)), database_(std::move(database)), journal_(std::move(journal)) {
    name_ = fmt::format("jolo-copy-{}", static_cast<const void*>(this));
  }
  CopyDisk(const CopyDisk&) = delete;
  CopyDisk& operator=(const CopyDisk&) = delete;
  ~CopyDisk() {
    if (registered_) sqlite3_vfs_unregister(&system_);
  }

  bool registerWithSqlite();
  const std::string& name() const { return name_; }

  bool hasJournal() const { return journal_.exists() && journal_.size() > 0; }
  // Pages of the database that SQLite wrote back, which a zero page that only makes the file longer is not.
  int restored() const { return restored_; }

  // The change that the database's header says the file is at, a big-endian number.
  std::optional<std::uint32_t> change() const {
    std::array<unsigned char, 4> bytes{};
    if (database_.read(reinterpret_cast<char*>(bytes.data()), bytes.size(), CHANGE_AT) != bytes.size())
      return std::nullopt;
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
  }

  // False where the tag was whole.
  bool writeTag() {
    std::string head(TAG.size(), '\0');
    return database_.read(head.data(), head.size(), 0) == TAG.size() && head != TAG &&
           database_.write(TAG.data(), TAG.size(), 0, room_);
  }

  // The file as it lies on the disk, with its tag, and no journal beside it.
  void forgetTheJournal() {
    database_.forgetWrites();
    journal_.remove();
    restored_ = 0;
    writeTag();
  }

  Layer* layerOf(std::string_view name) {
    if (name == DATABASE) return &database_;
    if (name == JOURNAL) return &journal_;
    return nullptr;
  }

  // What SQLite writes is kept within the room; a journal that asks for more is not played back.
  bool write(Layer& layer, const char* data, std::uint64_t amount, std::uint64_t offset) {
    const std::uint64_t others = (&layer == &database_ ? journal_ : database_).written();
    if (!layer.write(data, amount, offset, room_ - std::min(room_, others))) return false;
    if (&layer == &database_ && !isZero(data, amount)) ++restored_;
    return true;
  }

 private:
  sqlite3_vfs system_{};
  std::string name_;
  bool registered_ = false;
  std::uint64_t room_;
  Layer database_;
  Layer journal_;
  int restored_ = 0;
};

namespace {

// No exception may cross SQLite's own frames: a failure is one of its results.
template <typename Call>
int guarded(Call call) noexcept {
  try {
    return call();
  } catch (const std::bad_alloc&) {
    return SQLITE_IOERR_NOMEM;
  } catch (...) {
    return SQLITE_IOERR;
  }
}

OpenFile& openFile(sqlite3_file* file) {
  return *reinterpret_cast<OpenFile*>(file);
}

CopyDisk& diskOf(sqlite3_vfs* system) {
  return *static_cast<CopyDisk*>(system->pAppData);
}

int closeFile(sqlite3_file* /*file*/) {
  return SQLITE_OK;
}

// As from a disk, a read past the end gives zeros.
int readFrom(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  return guarded([&] {
    auto* bytes = static_cast<char*>(out);
    const std::optional<std::uint64_t> found = openFile(file).layer->read(bytes, amount, offset);
    if (!found) return SQLITE_IOERR_READ;
    if (*found == static_cast<std::uint64_t>(amount)) return SQLITE_OK;
    std::memset(bytes + *found, 0, amount - *found);
    return SQLITE_IOERR_SHORT_READ;
  });
}

int writeTo(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  return guarded([&] {
    OpenFile& open = openFile(file);
    return open.disk->write(*open.layer, static_cast<const char*>(data), amount, offset) ? SQLITE_OK : SQLITE_FULL;
  });
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
  return guarded([&] {
    Layer& layer = *openFile(file).layer;
    if (layer.size() > static_cast<std::uint64_t>(size)) layer.truncate(size);
    return SQLITE_OK;
  });
}

int sync(sqlite3_file* /*file*/, int /*flags*/) {
  return SQLITE_OK;
}

int sizeOf(sqlite3_file* file, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(openFile(file).layer->size());
  return SQLITE_OK;
}

// Nothing else reaches these files.
int lock(sqlite3_file* /*file*/, int /*level*/) {
  return SQLITE_OK;
}

int checkReservedLock(sqlite3_file* /*file*/, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}

int control(sqlite3_file* /*file*/, int /*operation*/, void* /*argument*/) {
  return SQLITE_NOTFOUND;
}

int sectorSize(sqlite3_file* /*file*/) {
  return SECTOR_SIZE;
}

int characteristics(sqlite3_file* /*file*/) {
  return 0;
}

constexpr sqlite3_io_methods LAYER_FILE = {
    .iVersion = 1,
    .xClose = closeFile,
    .xRead = readFrom,
    .xWrite = writeTo,
    .xTruncate = truncate,
    .xSync = sync,
    .xFileSize = sizeOf,
    .xLock = lock,
    .xUnlock = lock,
    .xCheckReservedLock = checkReservedLock,
    .xFileControl = control,
    .xSectorSize = sectorSize,
    .xDeviceCharacteristics = characteristics,
};

// Temporary files have no name, and are not needed: the copy keeps them in memory.
int open(sqlite3_vfs* system, sqlite3_filename name, sqlite3_file* file, int flags, int* given) {
  return guarded([&] {
    OpenFile& opened = openFile(file);
    opened.base.pMethods = nullptr;  // until it is open
    CopyDisk& disk = diskOf(system);
    Layer* layer = name ? disk.layerOf(name) : nullptr;
    if (!layer || (!layer->exists() && !(flags & SQLITE_OPEN_CREATE))) return SQLITE_CANTOPEN;
    layer->create();
    opened = {{&LAYER_FILE}, &disk, layer};
    if (given) *given = flags;
    return SQLITE_OK;
  });
}

int remove(sqlite3_vfs* system, const char* name, int /*syncFolder*/) {
  return guarded([&] {
    if (Layer* layer = diskOf(system).layerOf(name)) layer->remove();
    return SQLITE_OK;
  });
}

// As SQLite's own for a disk, an empty file counts as none.
int access(sqlite3_vfs* system, const char* name, int /*flags*/, int* result) {
  const Layer* layer = diskOf(system).layerOf(name);
  *result = layer && layer->exists() && layer->size() > 0;
  return SQLITE_OK;
}

int fullPath(sqlite3_vfs* /*system*/, const char* name, int room, char* out) {
  sqlite3_snprintf(room, out, "%s", name);
  return SQLITE_OK;
}

}  // namespace

bool CopyDisk::registerWithSqlite() {
  const sqlite3_vfs* usual = sqlite3_vfs_find(nullptr);
  if (!usual) return false;
  system_ = *usual;
  system_.iVersion = 1;
  system_.szOsFile = sizeof(OpenFile);
  system_.pNext = nullptr;
  system_.zName = name_.c_str();
  system_.pAppData = this;
  system_.xOpen = open;
  system_.xDelete = remove;
  system_.xAccess = access;
  system_.xFullPathname = fullPath;
  registered_ = sqlite3_vfs_register(&system_, 0) == SQLITE_OK;
  return registered_;
}

namespace {

// The file, and the journal that was beside it at that moment: another copy of the app may be setting both aside.
std::unique_ptr<CopyDisk> findFiles(const fs::path& file) {
  for (int attempt = 1;; ++attempt) {
    std::optional<ReadOnlyFile> database = ReadOnlyFile::open(file);
    if (!database) return nullptr;
    std::optional<ReadOnlyFile> journal = ReadOnlyFile::open(file.string() + "-journal");
    if (database->isAt(file) || attempt == MOST_OPENINGS)
      return std::make_unique<CopyDisk>(std::move(*database), std::move(journal));
  }
}

// The first read plays a hot journal back. What it gives back has to make a database, or it was the journal of
// another file or damaged in a way that SQLite does not see. A transaction begins with the file at some change and
// counts one more as it commits, so the file as it lies is at that change or the next one: a journal that gives back
// any other was left beside another file.
JournalFate playBack(CopyDisk& disk) {
  if (!disk.hasJournal()) return JournalFate::None;
  const std::optional<std::uint32_t> lying = disk.change();
  {
    Connection playing = Connection::throughFileSystem(DATABASE, disk.name());
    if (!playing.run("SELECT count(*) FROM sqlite_schema;")) return JournalFate::CannotBePlayed;
  }
  if (disk.restored() == 0) return JournalFate::NothingToPlay;
  const std::optional<std::uint32_t> begun = disk.change();
  if (!lying || !begun || (*lying != *begun && *lying != *begun + 1)) return JournalFate::CannotBePlayed;
  Connection checking = Connection::throughFileSystem(DATABASE, disk.name());
  const auto verdict = checking.run("PRAGMA quick_check(1);");
  return verdict && verdict->at(0).at(0) == "ok" ? JournalFate::RolledBack : JournalFate::CannotBePlayed;
}

}  // namespace

CommittedCopy::CommittedCopy(std::unique_ptr<CopyDisk> disk, Connection connection, JournalFate journal,
                             bool tagWrittenBack)
    : disk_(std::move(disk)), connection_(std::move(connection)), journal_(journal), tagWrittenBack_(tagWrittenBack) {}

CommittedCopy::CommittedCopy(CommittedCopy&& other) noexcept = default;
CommittedCopy::~CommittedCopy() = default;

CommittedCopy CommittedCopy::of(const fs::path& file) {
  std::unique_ptr<CopyDisk> disk = findFiles(file);
  if (!disk || !disk->registerWithSqlite()) return {nullptr, Connection::ofBytes(""), JournalFate::None, false};
  const bool tagWrittenBack = disk->writeTag();
  const JournalFate journal = playBack(*disk);
  if (journal != JournalFate::None && journal != JournalFate::RolledBack) disk->forgetTheJournal();
  Connection connection = Connection::throughFileSystem(DATABASE, disk->name());
  connection.run("PRAGMA temp_store = MEMORY;");
  return {std::move(disk), std::move(connection), journal, tagWrittenBack};
}

std::string_view CommittedCopy::how() const {
  switch (journal_) {
    case JournalFate::None: return "";
    case JournalFate::RolledBack: return " with its journal rolled back";
    case JournalFate::NothingToPlay: return " as last committed, as its journal holds nothing to play back";
    case JournalFate::CannotBePlayed: return " as last committed, as its journal cannot be played back";
  }
  return "";
}

}  // namespace jolo::store
