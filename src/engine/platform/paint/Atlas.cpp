/*
 * Places pictures on pages in rows called shelves, and keeps an entry for each key that says where
 * its picture lies. A caller tries Find first and calls Add when that gives null. Both stamp the
 * page with the current frame, and EndFrame goes by those stamps when it drops pages to come
 * within the budget.
 */
#include "engine/platform/paint/Atlas.h"

#include <algorithm>

namespace odds {
namespace {

constexpr Vec2Int kPageSize{1024, 1024};
// A page lives as long as anything on it is in use, so only what is small may stay on as a passenger.
constexpr int kLargestShared = 200;

// A larger window needs finer pictures, and has the memory for them.
size_t Budget(Vec2Int screen) {
  constexpr size_t kLeast = 32 << 20;
  constexpr size_t kScreenfuls = 4;
  // At 1920 by 1080 four screenfuls are 33,177,600 bytes, just under the least of 33,554,432, so
  // the least holds; at 2560 by 1440 they are 58,982,400.
  return std::max(kLeast, kScreenfuls * sizeof(Pixel) * screen.x * screen.y);
}

}  // namespace

std::optional<Vec2Int> Atlas::Page::Reserve(Vec2Int size) {
  auto shelf = std::ranges::find_if(Shelves, [&](const Shelf& s) {
    // A shelf may be somewhat taller than the picture but not wastefully so: a picture 20 high
    // goes on shelves of 20 to 34.
    return size.y <= s.Height && s.Height <= size.y * 3 / 2 + 4 && s.Next.x + size.x <= Size.x;
  });
  if (shelf == Shelves.end()) {
    const int top = Shelves.empty() ? 0 : Shelves.back().Next.y + Shelves.back().Height;
    if (top + size.y > Size.y || size.x > Size.x) return std::nullopt;
    shelf = Shelves.insert(shelf, {{0, top}, size.y});
  }
  const Vec2Int at = shelf->Next;
  shelf->Next.x += size.x;
  return at;
}

std::pair<Atlas::Page*, Vec2Int> Atlas::Reserve(Vec2Int size) {
  const bool shares = std::max(size.x, size.y) <= kLargestShared;
  if (shares) {
    for (const auto& page : _pages) {
      if (const std::optional<Vec2Int> at = page->Reserve(size)) return {page.get(), *at};
    }
  }
  const Vec2Int pageSize = shares ? kPageSize : size;
  Page& page = *_pages.emplace_back(std::make_unique<Page>(Page{_surface.MakeTexture(pageSize), pageSize}));
  // This cannot fail: a shared page has room for 200 by 200, and any other is made to the
  // picture's exact size, which also leaves no room on it for a second.
  return {&page, *page.Reserve(size)};
}

const Atlas::Entry* Atlas::Find(const Key& key) {
  const auto found = _entries.find(key);
  if (found == _entries.end()) return nullptr;
  if (found->second.Home) found->second.Home->LastUsed = _frame;
  return &found->second;
}

const Atlas::Entry& Atlas::Add(const Key& key, const Bitmap& padded, const Rect& frame) {
  // An empty picture still gets an entry, without a page, so that Find does not return null for it
  // again.
  if (padded.IsEmpty()) return _entries[key];
  const auto [page, at] = Reserve(padded.Size());
  page->Pixels->Write(padded, at);
  page->LastUsed = _frame;
  const Vec2 corner = at + Bitmap::kGutter;
  return _entries[key] = {page,
                          {corner, corner + Vec2(padded.Size() - 2 * Bitmap::kGutter)},
                          {corner + frame.Min, corner + frame.Max}};
}

void Atlas::EndFrame() {
  while (Bytes() > Budget(_surface.Size())) {
    const auto oldest = std::ranges::min_element(_pages, {}, [](const auto& page) { return page->LastUsed; });
    // If even the oldest page was used in this frame, they all were, and the budget is exceeded
    // rather than a page in use dropped.
    if ((*oldest)->LastUsed == _frame) break;
    // The entries go before their page, or they would point at a page that is gone.
    std::erase_if(_entries, [&](const auto& entry) { return entry.second.Home == oldest->get(); });
    _pages.erase(oldest);
  }
  ++_frame;
}

void Atlas::Clear() {
  _entries.clear();
  _pages.clear();
}

size_t Atlas::Bytes() const {
  size_t bytes = 0;
  for (const auto& page : _pages) bytes += sizeof(Pixel) * page->Size.x * page->Size.y;
  return bytes;
}

}  // namespace odds
