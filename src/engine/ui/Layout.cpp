/*
 * Sizes and places the children of layout groups. The outermost group's LateUpdate calls Rebuild,
 * which measures the flowing children, rebuilding nested groups on the way, and then hands them to
 * Arrange. Backdrops come last, because Arrange may still change the size they follow.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"

namespace odds {
namespace {

// How much of the spare room goes before the thing.
float Share(Align align) { return align == Align::Start ? 0 : align == Align::Centre ? 0.5f : 1; }

void Measure(Object& object) {
  // The inner group settles its size first, as the outer one reads it when arranging.
  if (auto* inner = object.Get<LayoutGroup>()) inner->Rebuild();
  const auto* fit = object.Get<FitToText>();
  auto* label = fit ? object.Get<Label>() : nullptr;
  if (!label) return;
  const Vec2 wanted = label->PreferredSize();
  if (fit->FitsWidth) object.Size.x = wanted.x;
  if (fit->FitsHeight) object.Size.y = wanted.y;
}

}  // namespace

void LayoutGroup::LateUpdate() {
  // An outer group rebuilds the inner ones.
  const Object* parent = Owner().Parent();
  if (!parent || !parent->Get<LayoutGroup>()) Rebuild();
}

void LayoutGroup::Rebuild() {
  std::vector<Object*> flowing;
  std::vector<Backdrop*> backdrops;
  for (const auto& child : Owner().Children()) {
    if (auto* backdrop = child->Get<Backdrop>()) {
      backdrops.push_back(backdrop);
    } else if (child->IsActiveSelf() && !child->IsDoomed()) {
      Measure(*child);
      flowing.push_back(child.get());
    }
  }
  Arrange(flowing);
  for (Backdrop* backdrop : backdrops) backdrop->Owner().Size = Owner().Size + 2.f * backdrop->Margin;
}

// Every flow is a run of lines, from the top down: a row is one line, and a column has one child to a line.
void LayoutGroup::Arrange(std::span<Object* const> children) {
  // A row without children gets 0 here, which does no harm: the loops that divide by it do not run
  // then.
  const size_t perLine = Direction == Flow::Row    ? children.size()
                         : Direction == Flow::Grid ? std::max(Columns, 1)
                                                   : 1;
  std::vector<Vec2> lines;
  for (size_t i = 0; i < children.size(); ++i) {
    // Starting one spacing below zero cancels the gap before the first child: widths 10 and 20
    // with spacing 4 give 10, then 34.
    Vec2& line = i % perLine == 0 ? lines.emplace_back(-Spacing.x, 0) : lines.back();
    line = {line.x + Spacing.x + children[i]->Size.x, std::max(line.y, children[i]->Size.y)};
  }
  Vec2 content(0, lines.empty() ? 0 : -Spacing.y);
  for (const Vec2 line : lines) content = {std::max(content.x, line.x), content.y + Spacing.y + line.y};

  Vec2& size = Owner().Size;
  if (FitsWidth) size.x = content.x + 2 * Padding.x;
  if (FitsHeight) size.y = content.y + 2 * Padding.y;
  const Vec2 room = size - 2.f * Padding;

  // The pen starts at the content's top. With room 100 and content 60, that is 50 for Start, 30
  // for Centre and 10 for the end.
  Vec2 pen(0, room.y / 2 - (room.y - content.y) * Share(Vertical));
  for (size_t i = 0; i < children.size(); ++i) {
    const Vec2 line = lines[i / perLine];
    const Vec2 child = children[i]->Size;
    if (i % perLine == 0) {
      // The lines of a grid share the widest one's width, so a short last line still begins at the
      // same left edge.
      const float width = Direction == Flow::Grid ? content.x : line.x;
      pen.x = -room.x / 2 + (room.x - width) * Share(Horizontal);
    }
    // Positions are centres, hence the half sizes. Vertical also places a low child within its
    // line.
    children[i]->SetLocalPosition(
        {pen.x + child.x / 2, pen.y - (line.y - child.y) * Share(Vertical) - child.y / 2});
    pen.x += child.x + Spacing.x;
    if (i % perLine == perLine - 1) pen.y -= line.y + Spacing.y;
  }
}

}  // namespace odds
