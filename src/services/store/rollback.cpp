#include "services/store/rollback.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

namespace jolo::store {
namespace {

// The files that SQLite sees through the file system below, by name.
using Folder = std::map<std::string, std::string, std::less<>>;

constexpr const char* DATABASE = "data.db";
constexpr const char* JOURNAL = "data.db-journal";
constexpr int SECTOR_SIZE = 512;

// SQLite allocates it and hands it to every call. The name stays valid until the file is closed.
struct MemoryFile {
  sqlite3_file base;  // first, as SQLite takes the whole for one
  Folder* folder;
  const char* name;
};

std::string& bytesOf(sqlite3_file* file) {
  auto* memory = reinterpret_cast<MemoryFile*>(file);
  return (*memory->folder)[memory->name];
}

int closeFile(sqlite3_file* /*file*/) {
  return SQLITE_OK;
}

// As from a disk, a read past the end gives zeros.
int readFrom(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  const std::string& bytes = bytesOf(file);
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  const auto found = static_cast<int>(std::clamp<sqlite3_int64>(size - offset, 0, amount));
  if (found > 0) std::memcpy(out, bytes.data() + offset, found);
  if (found == amount) return SQLITE_OK;
  std::memset(static_cast<char*>(out) + found, 0, amount - found);
  return SQLITE_IOERR_SHORT_READ;
}

int writeTo(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  std::string& bytes = bytesOf(file);
  const auto end = static_cast<size_t>(offset + amount);
  if (bytes.size() < end) bytes.resize(end);
  std::memcpy(bytes.data() + offset, data, amount);
  return SQLITE_OK;
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
  std::string& bytes = bytesOf(file);
  if (static_cast<sqlite3_int64>(bytes.size()) > size) bytes.resize(size);
  return SQLITE_OK;
}

int sync(sqlite3_file* /*file*/, int /*flags*/) {
  return SQLITE_OK;
}

int sizeOf(sqlite3_file* file, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(bytesOf(file).size());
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

constexpr sqlite3_io_methods MEMORY_FILE = {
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

Folder& folderOf(sqlite3_vfs* system) {
  return *static_cast<Folder*>(system->pAppData);
}

int open(sqlite3_vfs* system, sqlite3_filename name, sqlite3_file* file, int flags, int* given) {
  auto* memory = reinterpret_cast<MemoryFile*>(file);
  memory->base.pMethods = nullptr;  // until it is open
  Folder& folder = folderOf(system);
  if (!name || (!folder.contains(name) && !(flags & SQLITE_OPEN_CREATE))) return SQLITE_CANTOPEN;
  folder[name];
  *memory = {{&MEMORY_FILE}, &folder, name};
  if (given) *given = flags;
  return SQLITE_OK;
}

int remove(sqlite3_vfs* system, const char* name, int /*syncFolder*/) {
  Folder& folder = folderOf(system);
  if (const auto found = folder.find(name); found != folder.end()) folder.erase(found);
  return SQLITE_OK;
}

// As SQLite's own for a disk, an empty file counts as none.
int access(sqlite3_vfs* system, const char* name, int /*flags*/, int* result) {
  const Folder& folder = folderOf(system);
  const auto found = folder.find(name);
  *result = found != folder.end() && !found->second.empty();
  return SQLITE_OK;
}

int fullPath(sqlite3_vfs* /*system*/, const char* name, int room, char* out) {
  sqlite3_snprintf(room, out, "%s", name);
  return SQLITE_OK;
}

}  // namespace

// The system's own file system lends this one its clock, chance and sleep. It is known by a name of its own for as
// long as it serves.
std::string rolledBack(std::string bytes, std::string journal) {
  Folder folder{{DATABASE, std::move(bytes)}, {JOURNAL, std::move(journal)}};
  const sqlite3_vfs* usual = sqlite3_vfs_find(nullptr);
  if (!usual) return folder[DATABASE];
  sqlite3_vfs memory = *usual;
  const std::string name = fmt::format("jolo-rollback-{}", static_cast<const void*>(&folder));
  memory.iVersion = 1;
  memory.szOsFile = sizeof(MemoryFile);
  memory.pNext = nullptr;
  memory.zName = name.c_str();
  memory.pAppData = &folder;
  memory.xOpen = open;
  memory.xDelete = remove;
  memory.xAccess = access;
  memory.xFullPathname = fullPath;
  if (sqlite3_vfs_register(&memory, 0) != SQLITE_OK) return folder[DATABASE];

  // The first read plays a hot journal back.
  sqlite3* connection = nullptr;
  if (sqlite3_open_v2(DATABASE, &connection, SQLITE_OPEN_READWRITE, name.c_str()) == SQLITE_OK)
    sqlite3_exec(connection, "SELECT count(*) FROM sqlite_schema;", nullptr, nullptr, nullptr);
  sqlite3_close(connection);
  sqlite3_vfs_unregister(&memory);
  return folder[DATABASE];
}

}  // namespace jolo::store
