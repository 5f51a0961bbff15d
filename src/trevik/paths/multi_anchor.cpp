/*
 * Turns the placed points into samples in their order, with no angle set, and hands them to a
 * Sampler, which rejects an empty row. With DEBUG_SHAPES on, it also draws each sample with its
 * number, counted from 0.
 */
#include "trevik/paths/multi_anchor.h"

#include "config/switches.h"
#include "engine/engine.h"
#include "trevik/core/context.h"

namespace jolo::trevik {
namespace {

constexpr float NUMBER_SIZE = 8;

void markAnchors(const Context& context, const std::vector<PathSample>& anchors) {
  Group* layer = context.model().gameLayer.get();
  if (!layer) return;
  for (int number = 0; const PathSample& anchor : anchors) {
    markSample(*layer, anchor.position);
    layer->add<Text>(context.app.engine.systemFont, std::to_string(number++), TextStyle{.size = NUMBER_SIZE})
        .setPosition(anchor.position);
  }
}

}  // namespace

Sampler MultiAnchor::curve(const Context& context, const PathOptions& options) {
  std::vector<PathSample> anchors;
  for (const Vector point : options.placedPoints(context.config)) anchors.push_back({point});
  // The last point repeats the first: A, B, C, A gives three samples, so that a loop does not rest
  // on A for two.
  if (options.isClosed()) anchors.pop_back();
  if (context.app.switches.DEBUG_SHAPES) markAnchors(context, anchors);
  return {std::move(anchors), options.isClosed()};
}

}  // namespace jolo::trevik
