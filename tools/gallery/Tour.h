// A walk through every screen of the real game, mostly with the worst content that it can hold. It stops at
// each sight for its owner to take a picture or to measure it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "run/tutorial/TutorialTest.h"
#include "support/Table.h"

namespace odds {

class Tour : private TutorialFixture<Table> {
 public:
  using Visitor = std::function<void(Driver&, const std::string& sight)>;

  struct Chapter {
    const char* Name;
    void (Tour::*Walk)();
  };
  static std::span<const Chapter> Chapters();

  Tour(Driver::Options driving, Visitor visitor);
  void Take(const Chapter& chapter) { (this->*chapter.Walk)(); }

 private:
  void Menus();
  void Lessons();
  void Showcase();
  void Boards();
  void Pages();
  void Matches();
  void Bosses();
  void Tooltips();
  void ItemTooltips();
  void Shop();
  void Events();
  void Summaries();
  void Sheets();

  void See(const std::string& sight, float afterSeconds = 0);
  void SeeAfterClick(const std::string& button, const std::string& sight);
  void SeeTooltip(const Target& target, const std::string& sight);
  void SeeDropTargets(const Target& dragged, const std::string& target, const std::string& sight);
  static const Draggable* FirstOffer();
  void SeePack(const std::string& name);
  void SeeEvent(const std::string& name);
  void LookAway();
  void DealEnhanced(std::string_view letters, std::span<const EnhancementType> enhancements);
  Item& Stock(std::string_view name, bool asPack);

  Visitor _visitor;
};

}  // namespace odds
