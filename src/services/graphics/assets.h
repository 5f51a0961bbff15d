// The registry of sprite sheets, by id. Registering costs nothing; a sheet loads when it is first drawn from.
#pragma once

#include <memory>
#include <vector>

#include "services/graphics/sheet_info.h"

namespace jolo {

class Engine;

class Assets {
 public:
  explicit Assets(Engine& engine) : engine_(engine) {}

  // `path` is dotted: "art.shared.hand". The first registration of an id wins, and lasts until each has been removed.
  void add(std::string_view id, std::string_view path);
  void remove(std::string_view id);

  // A sheet without a table or a picture has no frames. Throws std::logic_error for an id that is not registered.
  std::shared_ptr<const SheetInfo> get(std::string_view id);
  // For an asset that is not a sheet, which its user reads. Throws like `get`.
  const std::string& pathOf(std::string_view id) { return entry(id).path; }
  std::vector<std::string> list() const;

 private:
  struct Entry {
    std::string path;
    int users = 0;
    std::shared_ptr<const SheetInfo> info;
  };

  Entry& entry(std::string_view id);
  SheetInfo load(const std::string& path);
  void checkFit(SheetInfo& info, const std::string& picture) const;

  Engine& engine_;
  std::map<std::string, Entry, std::less<>> entries_;
};

// When a sheet is loaded: a big one that its screen draws from only later is loaded as the screen is built, behind
// the fade, so that a window can put its picture on the card before the first frame that draws from it.
enum class SheetLoad { WhenFirstDrawn, AtOnce };

// Keeps a sheet registered for as long as it lives. Declare it before the members that draw from the sheet.
class SheetUse {
 public:
  SheetUse(Assets& assets, std::string_view id, std::string_view path, SheetLoad load = SheetLoad::WhenFirstDrawn)
      : assets_(assets), id_(id) {
    assets.add(id, path);
    if (load == SheetLoad::AtOnce) assets.get(id);
  }
  SheetUse(const SheetUse&) = delete;
  SheetUse& operator=(const SheetUse&) = delete;
  ~SheetUse() { assets_.remove(id_); }

  const std::string& id() const { return id_; }

 private:
  Assets& assets_;
  std::string id_;
};

}  // namespace jolo
