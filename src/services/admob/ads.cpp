#include "services/admob/ads.h"

#include "config/layout.h"
#include "config/product.h"
#include "engine/engine.h"
#include "services/admob/advert_wrapper.h"

namespace jolo {
namespace {

// The simulator has no advert network, so it pretends that every request succeeds at once.
class SimulatedPlugin final : public AdvertPlugin {
 public:
  explicit SimulatedPlugin(Journal& journal) : journal_(journal) {}

  void load(AdvertKind kind) override { events.emit({AdvertEvent::Phase::Loaded, kind}); }

  void show(AdvertKind kind, const AdvertPlacement&) override {
    journal_.write({JournalEntry::Type::Advert, toString(kind)});
    events.emit({AdvertEvent::Phase::Shown, kind});
  }

 private:
  Journal& journal_;
};

// A base, so that the plug-in is made before the wrapper that listens to it.
struct OwnPlugin {
  SimulatedPlugin plugin;
};

class SimulatedAds final : private OwnPlugin, public AdvertWrapper {
 public:
  SimulatedAds(Journal& journal, const BuildSettings::Adverts& units)
      : OwnPlugin{SimulatedPlugin(journal)}, AdvertWrapper(plugin, units) {}
};

}  // namespace

std::unique_ptr<Ads> makeAds(Engine& engine, const Layout& system, const Product& product,
                             const BuildSettings& settings) {
  if (!product.hasAds) return std::make_unique<Ads>();
  if (system.isSimulator) return std::make_unique<SimulatedAds>(engine.journal, settings.adverts);
  return std::make_unique<AdvertWrapper>(engine.adverts, settings.adverts);
}

}  // namespace jolo
