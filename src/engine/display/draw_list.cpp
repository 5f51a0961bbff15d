/*
 * Turns quads, polygons and outlines into coloured triangles in pixels and gathers them into
 * batches by texture and mipmap level. Each shape is first tested against the clip set by reset(),
 * then given a batch by its covering box, so that the order of overlapping shapes is kept while
 * others may share a batch. Polygons and strokes have no texture and go through a common outline,
 * whose corners know which way is outward; soft edges are bands along it that fade to clear.
 */
#include "engine/display/draw_list.h"

#include <algorithm>

#include "base/math.h"

namespace jolo {
namespace {

using Bytes = std::array<std::uint8_t, 4>;

constexpr float HALF_PIXEL = 0.5F;

// The blend mode survives only in the alpha byte, which is why batches needn't be split by mode.
// Pure red at alpha 0.5 gives (128, 0, 0, 128) in normal mode and (128, 0, 0, 0) when added.
Bytes premultiplied(const Paint& paint, Color color) {
  const float alpha = constrain(color.alpha * paint.alpha, 0, 1);
  const auto byte = [alpha](float share) {
    return static_cast<std::uint8_t>(constrain(share, 0, 1) * alpha * 255 + 0.5F);
  };
  return {byte(color.red), byte(color.green), byte(color.blue), byte(paint.blendMode == BlendMode::Add ? 0 : 1)};
}

void addTwoTriangles(std::vector<Vertex>& vertices, const Vertex& a, const Vertex& b, const Vertex& c,
                     const Vertex& d) {
  vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

// The largest copy of which one pixel on the screen covers fewer than two.
int mipmapLevel(const Texture& texture, const Rect& uv, float pixelsAcross) {
  int level = 0;
  if (texture.mipmaps == Mipmaps::No) return level;
  // Only the width is compared. 256 texels across 100 pixels give level 1, because 256 > 200 but
  // 128 is not; across 50 pixels they give level 2. The break at the last level also ends the loop
  // when the width on screen is zero.
  for (float texels = texture.pixelSize.x * uv.width(); texels > 2 * pixelsAcross; texels /= 2) {
    if (++level == DrawList::MIPMAP_LEVELS - 1) break;
  }
  return level;
}

// A corner of an outline in pixels, and the step that moves both of its edges outward by one pixel.
struct Corner {
  Vector position;
  Vector outward;
};

struct Outline {
  std::vector<Corner> corners;
  Rect box;
};

// Corners nearer than SHORTEST_EDGE to the previous or the first one are dropped, since so short
// an edge has no dependable direction. With fewer than three left the outline is empty, and
// callers must check that before using its corners.
Outline mapOutline(const Transform& toPixels, std::span<const Vector> points) {
  constexpr float SHORTEST_EDGE = 0.01F;
  Outline outline;
  auto& corners = outline.corners;
  for (const Vector local : points) {
    const Vector point = toPixels.apply(local);
    const auto repeats = [point](const Corner& corner) { return corner.position.getDistanceTo(point) < SHORTEST_EDGE; };
    if (!corners.empty() && (repeats(corners.back()) || repeats(corners.front()))) continue;
    outline.box = corners.empty() ? Rect::at(point, {}) : outline.box.joined(Rect::at(point, {}));
    corners.push_back({point});
  }
  if (corners.size() < 3) return {};

  // A mirroring transform reverses the winding of the points; the sign of the axes flips the
  // normals back so that they still point outward.
  const auto side = static_cast<float>(-toPixels.xAxis.getSignOf(toPixels.yAxis));
  const auto normal = [&](size_t edge) {
    const size_t count = corners.size();
    return (corners[(edge + 1) % count].position - corners[edge % count].position).normalize().getPerpendicular() *
           side;
  };
  for (size_t i = 0; i < corners.size(); ++i) {
    // The count is added before subtracting one so that the unsigned index doesn't wrap below zero
    // at the first corner.
    const Vector before = normal(i + corners.size() - 1);
    const Vector after = normal(i);
    // At a right angle the normals (0, -1) and (1, 0) give (1, -1), which moves both edges by one
    // pixel. The sharper the corner, the longer the step; the lower limit on the divisor keeps it
    // within two pixels, so a needle-sharp corner grows no spike.
    corners[i].outward = (before + after) / std::max(1 + before.dotProduct(after), HALF_PIXEL);
  }
  return outline;
}

// A band round the outline, between two distances from it; `colorAt` is told the corner and whether it is the outer
// edge.
void addBand(std::vector<Vertex>& vertices, const Outline& outline, float inner, float outer, auto colorAt) {
  const auto edge = [&](const Corner& corner, bool isOuter) {
    return Vertex{corner.position + corner.outward * (isOuter ? outer : inner), colorAt(corner, isOuter)};
  };
  // Starts at the last corner, so the first strip closes the ring.
  const Corner* from = &outline.corners.back();
  for (const Corner& to : outline.corners) {
    addTwoTriangles(vertices, edge(*from, false), edge(*from, true), edge(to, true), edge(to, false));
    from = &to;
  }
}

}  // namespace

void DrawList::reset(const Rect& clip) {
  clip_ = clip;
  batches_.clear();
}

// Joins the latest batch of the same texture, unless something drawn since lies in the way.
std::vector<Vertex>& DrawList::batchFor(const TexturePtr& texture, int level, const Rect& box) {
  const auto matches = [&](const Batch& batch) { return batch.texture == texture && batch.level == level; };
  // Searches from the newest batch back and stops at the first that matches or is in the way. If
  // A, B and A are drawn, the second A joins the first unless it overlaps B, in which case it
  // needs a new batch to stay on top. Overlap inside the matching batch is harmless, as its
  // triangles keep their order. The returned reference holds only until the next call, which may
  // move the batches.
  const auto found = std::find_if(batches_.rbegin(), batches_.rend(), [&](const Batch& batch) {
    return matches(batch) || std::ranges::any_of(batch.boxes, [&](const Rect& drawn) { return drawn.overlaps(box); });
  });
  Batch& batch = found != batches_.rend() && matches(*found) ? *found : batches_.emplace_back(Batch{texture, level});
  batch.boxes.push_back(box);
  return batch.vertices;
}

void DrawList::addQuad(const Transform& toPixels, const Rect& box, const TexturePtr& texture, const Rect& uv,
                       const Paint& paint) {
  if (!texture || !uv.overlaps(texture->ink)) return;
  // Only the part of the texture within its ink is drawn, and the box shrinks in proportion. With
  // uv from 0 to 1 and ink from 0.25 to 0.75, a box from 0 to 100 is covered from 25 to 75.
  const Rect inked = uv.clipped(texture->ink);
  const auto place = [&](Vector texel) {
    return box.topLeft() +
           box.size().scaledBy({normalize(texel.x, uv.left, uv.right), normalize(texel.y, uv.top, uv.bottom)});
  };
  const Vector corner = place(inked.topLeft());
  const Rect covered = toPixels.apply(Rect::at(corner, place({inked.right, inked.bottom}) - corner));
  if (!covered.overlaps(clip_)) return;

  const Bytes color = premultiplied(paint, paint.color);
  const auto vertex = [&](float u, float v) { return Vertex{toPixels.apply(place({u, v})), color, {u, v}}; };
  const int level = mipmapLevel(*texture, uv, toPixels.xAxis.getLength() * box.width());
  addTwoTriangles(batchFor(texture, level, covered), vertex(inked.left, inked.top), vertex(inked.right, inked.top),
                  vertex(inked.right, inked.bottom), vertex(inked.left, inked.bottom));
}

void DrawList::addPolygon(const Transform& toPixels, std::span<const Vector> points, const Paint& paint, Color bottom) {
  const Outline outline = mapOutline(toPixels, points);
  const auto toLocal = toPixels.inverse();
  if (outline.corners.empty() || !toLocal || !outline.box.overlaps(clip_)) return;

  const auto [top, foot] = std::ranges::minmax(points, {}, &Vector::y);
  // Depth is measured in the shape's own coordinates, so the shading turns with the shape.
  const auto colorAt = [&, top = top.y, foot = foot.y](const Corner& corner, bool clear = false) {
    const float depth = normalize(toLocal->apply(corner.position).y, top, foot);
    return clear ? Bytes{} : premultiplied(paint, mix(paint.color, bottom, depth));
  };
  // Upright rectangles keep hard edges, so that neighbours meet without a seam.
  const float feather = points.size() == 4 && toPixels.isUpright() ? 0 : HALF_PIXEL;
  const auto inset = [&](size_t i) {
    const Corner& corner = outline.corners[i];
    return Vertex{corner.position - corner.outward * feather, colorAt(corner)};
  };

  auto& vertices = batchFor(nullptr, 0, outline.box.grown(feather));
  // A fan from the first corner, which fills the shape correctly only if it is convex.
  for (size_t i = 2; i < outline.corners.size(); ++i)
    vertices.insert(vertices.end(), {inset(0), inset(i - 1), inset(i)});
  // The fill stops half a pixel inside the edge, and this band fades from there to clear half a
  // pixel outside.
  if (feather > 0) addBand(vertices, outline, -feather, feather, colorAt);
}

void DrawList::addStroke(const Transform& toPixels, std::span<const Vector> points, float width, const Paint& paint) {
  const Outline outline = mapOutline(toPixels, points);
  // A stroke is never thinner than one pixel, however small the scale.
  const float half = std::max(width * toPixels.xAxis.getLength() / 2, HALF_PIXEL);
  const Rect covered = outline.box.grown(half + HALF_PIXEL);
  if (outline.corners.empty() || !covered.overlaps(clip_)) return;

  const Bytes color = premultiplied(paint, paint.color);
  // A width of 4 at scale 1 gives a half of 2 and a solid of 1.5: full colour up to 1.5 pixels
  // either side of the outline, then a fade that ends at 2.5, which is also how far the covered
  // box was grown.
  const float solid = half - HALF_PIXEL;
  auto& vertices = batchFor(nullptr, 0, covered);
  addBand(vertices, outline, -solid - 1, -solid, [&](const Corner&, bool outer) { return outer ? color : Bytes{}; });
  addBand(vertices, outline, -solid, solid, [&](const Corner&, bool) { return color; });
  addBand(vertices, outline, solid, solid + 1, [&](const Corner&, bool outer) { return outer ? Bytes{} : color; });
}

}  // namespace jolo
