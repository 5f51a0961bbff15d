// The card of one of the maker's other apps. Its button leads, through the parental gate, to that app in the store.
#pragma once

#include "engine/display/group.h"

namespace jolo {

struct AdRecord;
struct Services;

class AppCardComponent : public Group {
 public:
  // The record must outlive the card.
  AppCardComponent(Services& app, const AdRecord& record);

 private:
  void addStoreButton();
  void addTextLabel(Group& parent, std::string_view id, float scale, Vector position);
  void onBuyTouched();
  void openStore();

  Services& app_;
  const AdRecord& record_;
};

}  // namespace jolo
