/*
 * Parses a sheet of named shapes into fixtures once, and then hands out copies fitted to the
 * caller. get looks up the name or builds the fallback, scales the copy and lays the caller's
 * material over it. The stored fixtures stay as read, so calls with different options do not
 * affect one another.
 */
#include "trevik/graphics/shape_proxy.h"

#include "base/json_number.h"

namespace jolo::trevik {
namespace {

Fixture scaled(Fixture fixture, float scale) {
  if (fixture.radius) *fixture.radius *= scale;
  for (Vector& corner : fixture.shape) corner *= scale;
  return fixture;
}

Fixture readFixture(const nlohmann::json& record) {
  const Material usual;
  const auto filter = record.value("filter", nlohmann::json::object());
  Fixture fixture{.density = jsonField(record, "density", usual.density),
                  .friction = jsonField(record, "friction", usual.friction),
                  .bounce = jsonField(record, "bounce", usual.bounce),
                  .isSensor = record.value("isSensor", false),
                  .filter = {jsonField(filter, "categoryBits", usual.filter.categoryBits),
                             jsonField(filter, "maskBits", usual.filter.maskBits)}};
  // The radius wins when a record has both; a record with neither throws at the lookup of "shape".
  if (record.contains("radius")) {
    fixture.radius = jsonNumber<float>(record.at("radius"));
  } else {
    const auto& flat = record.at("shape");
    // Read in pairs. An odd count makes at() throw for the missing y, and ShapeProxy then drops
    // the whole set, not just this shape.
    for (size_t i = 0; i < flat.size(); i += 2) {
      fixture.shape.emplace_back(jsonNumber<float>(flat.at(i)), jsonNumber<float>(flat.at(i + 1)));
    }
  }
  return fixture;
}

Fixture plainFixture(const ShapeOptions::Fallback& fallback) {
  const float size = fallback.size;
  if (fallback.shape == WireShape::Circle) return {.radius = size};
  return {.shape = {{-size, -size}, {size, -size}, {size, size}, {-size, size}}};
}

}  // namespace

ShapeData physicsData(std::string_view json, float scale) {
  ShapeData data;
  // The parsed document is held by the loop itself because items() refers to it. A name with an
  // empty list gets no entry, so get gives the fallback for it.
  for (const auto shapes = nlohmann::json::parse(json); const auto& [name, records] : shapes.items()) {
    for (const auto& record : records) data[name].push_back(scaled(readFixture(record), scale));
  }
  return data;
}

// Replaces what the sheet said of these four; the outline and isSensor stay as read.
Fixture Material::appliedTo(Fixture fixture) const {
  fixture.density = density;
  fixture.friction = friction;
  fixture.bounce = bounce;
  fixture.filter = filter;
  return fixture;
}

ShapeProxy::ShapeProxy(std::string_view json) {
  try {
    data_ = physicsData(json);
  } catch (const std::exception&) {
    data_.clear();  // every shape falls back, and the game still plays
  }
}

std::vector<Fixture> ShapeProxy::get(const std::string& name, const ShapeOptions& options) const {
  auto fixtures = data_.contains(name) ? data_.at(name) : std::vector{plainFixture(options.fallback)};
  for (Fixture& fixture : fixtures) fixture = options.material.appliedTo(scaled(fixture, options.scale));
  return fixtures;
}

}  // namespace jolo::trevik
