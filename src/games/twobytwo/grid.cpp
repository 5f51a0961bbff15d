/*
 * Runs the game as a chain of timed steps. settle() waits for the tiles to stop and lets the model
 * clear and sink; then the groups are scored in turn, the tiles above them fall, and gaps are
 * filled. A round that changed something leads back to settle(), and one that did not ends in
 * comeToRest(), which turns the input on. The steps wait in cascade_ and the endings in ending_,
 * so that stop() can break off both.
 */
#include "games/twobytwo/grid.h"

#include "components/hud/clock_component.h"
#include "engine/engine.h"
#include "services/audio/sfx.h"
#include "services/flow/manager.h"
#include "services/flow/trigger.h"
#include "services/graphics/particles.h"
#include "services/lang/translation.h"
#include "services/services.h"

namespace jolo::twobytwo {
namespace {

constexpr Millis FALL_TIME = 280;
constexpr Millis SETTLE_TIME = 300;  // as long as the longest slide
constexpr Millis GROUP_TIME = 1500;  // for the voice to name a group
constexpr Millis TIME_UP_DELAY = 200;
constexpr Millis NO_MOVES_DELAY = 5000;  // for the child to find out that nothing moves
constexpr float SLIDE_VOLUME = 0.7F;

// Rounded up, so that the humblest pair has its sparkle.
int sparklesFor(int points) {
  constexpr double GROWTH = 1.4;
  constexpr double PRICE = 300;
  // 100 points give about 631 / 300, rounded up to 3 sparkles.
  return static_cast<int>(std::ceil(std::pow(points, GROWTH) / PRICE));
}

}  // namespace

Grid::Grid(Services& app, const TwoByTwoParams& params, const ClockComponent& clock)
    : app_(app),
      params_(params),
      clock_(clock),
      geometry_(app.system, app.engine.screen),
      texts_(add<FloatingTexts>(app, params.sfx)),
      input_(app, params, geometry_, [this](Cell from, std::optional<Cell> target) { onRelease(from, target); }) {
  // A held tile keeps its finger even under the pause panel, and a swap there would run on through the pause.
  app.controller.onAction(*this, Action::Pause, [this] { input_.letGo(); });
}

void Grid::reset(Model model) {
  // Pending steps have to go first, or they would run on the new model.
  stop();
  removeTiles();
  model_ = std::move(model);
  counts_ = {};
}

void Grid::start() {
  app_.controller.addEventListener<EnterFrame>(ending_, [this] {
    if (clock_.isStopped()) endForLackOfTime();
  });
  // On an empty board the first round finds nothing to clear or drop, and so goes on to deal.
  settle();
}

void Grid::stop() {
  input_.disable();
  cascade_.cancelAll();
  ending_.cancelAll();
  texts_.clear();
}

void Grid::removeTiles() {
  // These pointers lead into the layer, so the two are emptied together.
  tiles_.clear();
  tileLayer_.clear();
}

void Grid::onRelease(Cell from, std::optional<Cell> target) {
  if (target) model_.swap(from, *target);
  slideTiles(CellAction::Kind::Swap, Tile::SWAP_TIME, easing::inOutQuad);
  // Runs even without a target, and then leads by way of comeToRest() to a fresh set of legal
  // moves.
  settle();
}

void Grid::settle() {
  input_.disable();
  app_.trigger.create(cascade_, SETTLE_TIME, [this] {
    // The model clears the groups and sinks the columns in one go, while the screen shows it in
    // two steps. Popping has to come before falling, because the tiles are looked up by the cells
    // they had before the fall.
    model_.tick();
    scoreGroupsFrom(0);
  });
}

void Grid::scoreGroupsFrom(size_t index) {
  if (index == model_.groups().size()) {
    fall();
    return;
  }
  score(model_.groups()[index]);
  app_.trigger.create(cascade_, GROUP_TIME, [this, index] { scoreGroupsFrom(index + 1); });
}

void Grid::fall() {
  const bool fell = slideTiles(CellAction::Kind::Move, FALL_TIME, easing::inQuad);
  // A cleared group counts even if nothing fell, as when it lay in the top row. Gaps are filled
  // after a round with neither, and once the clock has stopped the cascade ends here instead.
  if (fell || !model_.groups().empty()) {
    slideOn();
  } else if (!clock_.isStopped()) {
    spawn();
  }
}

void Grid::spawn() {
  const size_t before = tiles_.size();
  model_.spawn(app_.random);
  for (const Cell cell : model_.cells()) {
    const auto action = model_.getAction(cell);
    if (action && action->kind == CellAction::Kind::Spawn) addTile(cell);
  }
  tiles_.size() > before ? slideOn() : comeToRest();
}

void Grid::slideOn() {
  app_.sfx.play(params_.sfx.TILES_BEGIN_SLIDE, SLIDE_VOLUME);
  settle();
}

void Grid::comeToRest() {
  LegalMoves moves = model_.getLegalMoves();
  if (moves.count == 0) {
    // The input is still turned on below, and the clock may yet end the game before this wait is
    // over.
    app_.trigger.create(ending_, NO_MOVES_DELAY, [this] { endForLackOfMoves(); });
  } else {
    counts_ = {};
  }
  input_.enable(std::move(moves));
}

void Grid::score(const TileGroup& group) {
  const int size = countedSize(group.squares.size());
  const Reward reward = rewardFor(size, model_.getMultiplierByWord(group.word).value(), counts_);
  Vector sum;
  for (const Cell cell : group.squares) {
    popTile(cell, reward.points);
    sum += geometry_.centreOf(cell);
  }
  texts_.show(reward, sum / static_cast<float>(group.squares.size()));
  params_.playAudio(group.word, size, counts_);
  // Comes last, because the reward and the voice go by the groups before this one.
  counts_.add(size);
}

void Grid::popTile(Cell cell, int points) {
  // Model::gather() takes a cell with an action for visited, so one left behind would keep the
  // cell out of later groups.
  model_.clearAction(cell);
  const auto found = std::ranges::find(tiles_, cell, &Tile::cell);
  if (found == tiles_.end()) return;  // nothing on the screen to pop
  Tile* tile = *found;
  tiles_.erase(found);
  tile->pop();
  app_.particles.emit("shine", particleLayer_, tile->position(), {.maxParticles = sparklesFor(points)});
}

void Grid::addTile(Cell cell) {
  const std::string& word = model_.value(cell).value();
  auto& tile = tileLayer_.add<Tile>(app_, geometry_, word, model_.getMultiplierByWord(word).value(), cell);
  model_.clearAction(cell);
  tiles_.push_back(&tile);
  input_.listenTo(tile);
  tile.dropIn();
}

// Shows the model's moves or swaps, and says whether there were any.
bool Grid::slideTiles(CellAction::Kind kind, Millis time, Easing easing) {
  bool any = false;
  for (Tile* tile : tiles_) {
    const auto action = model_.getAction(tile->cell());
    if (!action || action->kind != kind) continue;
    model_.clearAction(tile->cell());
    tile->slideTo(action->destination, time, easing);
    any = true;
  }
  return any;
}

void Grid::endForLackOfTime() {
  input_.disable();
  // Drops the frame watch and any wait for lack of moves. It has to precede the new trigger, which
  // lives in the same scope.
  ending_.cancelAll();
  app_.trigger.create(ending_, TIME_UP_DELAY, [this] { endGame("TITLE_TIME_UP"); });
}

void Grid::endForLackOfMoves() {
  // Ends the frame watch before the clock is stopped; the other way round, the watch could take
  // the stopped clock for time up.
  endGame("TITLE_NO_MOVES");
  app_.controller.send(Action::ClockStop);
}

void Grid::endGame(std::string_view titleID) {
  stop();
  app_.controller.dispatchEvent(GameOver{app_.translation.get(titleID)});
}

}  // namespace jolo::twobytwo
