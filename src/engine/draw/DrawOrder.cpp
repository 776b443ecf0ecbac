/*
 * Walks the two root trees of the world depth first and notes one entry for each running renderer
 * and one for each sorting group it meets, tagged with the group it stands in. A sort then brings
 * the entries of a group together in drawing order, and a recursive pass unfolds the groups into
 * one flat list. That pass finds its entries by binary search, so it has to come after the sort.
 */
#include "engine/draw/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"

namespace odds {
namespace {

class Sorter {
 public:
  std::vector<Drawn> Run(const World& world) {
    const int layer = LayerIndex("Default");
    const Place top{kTop, {layer, layer}, 1};
    Gather(world.SceneRoot(), top);
    Gather(world.LastingRoot(), top);
    // Group comes first because Flatten searches by it. The sort must be stable, since entries
    // equal in all three keep the tree order in which Gather met them.
    std::ranges::stable_sort(_entries, {}, [](const Entry& e) { return std::tie(e.Group, e.Layer, e.Order); });

    std::vector<Drawn> drawn;
    drawn.reserve(_entries.size());
    Flatten(kTop, drawn);
    return drawn;
  }

 private:
  static constexpr int kTop = 0;

  struct Depth {
    int Shown;
    // Compared after Shown: things lifted to layer 5 from layers 1 and 3 become (5, 1) and (5, 3),
    // and so keep their order.
    int Own;  // differs for what is lifted
    auto operator<=>(const Depth&) const = default;
  };

  // What an object inherits from those above it.
  struct Place {
    int Group;
    Depth Layer;
    float Opacity;
  };

  // A renderer, or a group that opens up where it stands.
  struct Entry {
    int Group;
    Depth Layer;
    int Order;
    Drawn Leaf;
    int Opens;
  };

  static int LayerIndex(std::string_view name) {
    const auto& layers = World::Current().SortingLayers;
    // An unknown name gives the number of layers, which sorts after each known one.
    return static_cast<int>(std::ranges::find(layers, name) - layers.begin());
  }

  Entry& Enter(const Sorted& sorted, const Place& place) {
    Depth layer = place.Layer;
    if (!sorted.Layer.empty()) layer.Shown = layer.Own = LayerIndex(sorted.Layer);
    if (!sorted.LiftedTo.empty()) layer.Shown = LayerIndex(sorted.LiftedTo);
    // Whatever ends in another layer than its surroundings goes to the top level, not to the next
    // group out. The reference holds only until the next entry is added.
    return _entries.emplace_back(Entry{layer == place.Layer ? place.Group : kTop, layer, sorted.Order});
  }

  // `place` is a copy, so changes reach this object's renderers and children but not its siblings.
  // Groups and faders are read in a loop of their own first, so that they count wherever they
  // stand among the components.
  void Gather(const Object& object, Place place) {
    if (!object.IsActiveSelf()) return;
    for (const auto& component : object.Components()) {
      if (const auto* fader = dynamic_cast<CanvasGroup*>(component.get())) {
        place.Opacity *= fader->Alpha;
      } else if (const auto* group = dynamic_cast<SortingGroup*>(component.get())) {
        if (!group->IsRunning() && dynamic_cast<const Canvas*>(group)) return;
        Entry& entry = Enter(*group, place);
        entry.Opens = place.Group = ++_groupCount;
        place.Layer = entry.Layer;
      }
    }
    for (const auto& component : object.Components()) {
      auto* renderer = dynamic_cast<Renderer*>(component.get());
      if (renderer && renderer->IsRunning()) Enter(*renderer, place).Leaf = {renderer, place.Opacity};
    }
    for (const auto& child : object.Children()) Gather(*child, place);
  }

  void Flatten(int group, std::vector<Drawn>& drawn) const {
    for (const Entry& entry : std::ranges::equal_range(_entries, group, {}, &Entry::Group)) {
      // An entry without a renderer stands for a group. The recursion ends because a group is
      // numbered later than the one it stands in.
      entry.Leaf.What ? drawn.push_back(entry.Leaf) : Flatten(entry.Opens, drawn);
    }
  }

  std::vector<Entry> _entries;
  int _groupCount = 0;
};

}  // namespace

std::vector<Drawn> DrawOrder() { return Sorter().Run(World::Current()); }

}  // namespace odds
