// Writes a line at each level when its scene starts, to show that the log is being captured.
#pragma once

#include "engine/platform/Log.h"
#include "engine/scene/Object.h"

namespace odds {

class StartupLogTest : public Component {
 public:
  Ref<Object> testObject;

 protected:
  void Start() override {
    Log::Info("Captured Log");
    Log::Warning("Captured Warning");
    Log::Error("Captured Error");
    if (!testObject) Log::Error("[StartupLogTest] testObject is not set");
  }
};

}  // namespace odds
