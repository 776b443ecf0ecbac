/*
 * Gives each entity a slot and the slot's current generation. Retiring raises that generation, so
 * older handles stop matching when the slot is used again.
 */
#include "engine/scene/Ref.h"

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/platform/System.h"

namespace odds {
namespace {

std::vector<uint32_t> freeSlots;
uint32_t lastInstanceId = 0;

Handle TakeSlot() {
  if (freeSlots.empty()) {
    // Starts at 1, as generation 0 marks a handle to nothing.
    Handle::Generations.push_back(1);
    return {static_cast<uint32_t>(Handle::Generations.size() - 1), 1};
  }
  const uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  return {slot, Handle::Generations[slot]};
}

}  // namespace

Entity::Entity() : _handle(TakeSlot()), _instanceId(static_cast<int>(++lastInstanceId)) {}

Entity::~Entity() { Retire(); }

size_t Entity::LivingCount() { return Handle::Generations.size() - freeSlots.size(); }

void Entity::Retire() {
  // The destructor retires again what was destroyed earlier; a slot freed twice would go to two
  // entities.
  if (!IsAlive()) return;
  ++Handle::Generations[_handle.Slot];
  freeSlots.push_back(_handle.Slot);
}

void FailOnEmptyRef() {
  Log::Error("An empty reference was used\n{}", System::StackTrace());
  std::abort();
}

}  // namespace odds
