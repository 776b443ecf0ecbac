/*
 * Finds the place of the tutorial's progress record and turns the record into JSON text and back.
 */
#include "run/tutorial/TutorialSaveData.h"

#include "engine/platform/Files.h"
#include "run/RecordJson.h"

namespace odds {

// One list gives the field its key for reading and writing alike, so the two cannot drift apart.
static void Members(TutorialSaveData& progress, auto&& member) {
  member("CompletedTutorials", progress.CompletedTutorials);
}

std::filesystem::path TutorialSaveData::SavePath() { return Files::DataPath(kFileName); }

TutorialSaveData TutorialSaveData::FromJson(std::string_view text) {
  return RecordJson::Read<TutorialSaveData>(text);
}

std::string TutorialSaveData::ToJson() const { return RecordJson::Write(*this); }

}  // namespace odds
