// synth RECIPE_DIR OUT_DIR: makes the game's sounds from their recipes.
#include <fmt/format.h>

#include <cstdlib>
#include <exception>
#include <filesystem>

#include "Effect.h"
#include "Music.h"
#include "Wav.h"

namespace odds {
namespace {

namespace fs = std::filesystem;

// Both kinds of recipe come back as a list of clips: music is wrapped as a list of one.
std::vector<Channels> Render(const std::string& name, const Recipe& recipe, const Voices& voices) {
  // ReadRecipe throws rather than return an empty recipe, so there is a first line.
  const RecipeLine& header = recipe.front();
  if (header.Keyword == "effect") return RenderEffect(name, recipe, voices);
  if (header.Keyword == "music") return {RenderMusic(name, recipe, voices)};
  header.Fail("a recipe begins with 'effect' or 'music'");
}

void MakeSounds(const fs::path& recipeFolder, const fs::path& outFolder) {
  // The voices are read once, before the output folder is made, and shared by all recipes.
  const Voices voices = ReadVoices(ReadRecipe(recipeFolder / "Voices.kit"));
  fs::create_directories(outFolder);
  for (const fs::path& file : fs::directory_iterator(recipeFolder)) {
    if (file.extension() != ".sound") continue;
    const std::string name = file.stem().string();
    const std::vector<Channels> clips = Render(name, ReadRecipe(file), voices);
    for (std::size_t i = 0; i < clips.size(); ++i) {
      // Only several clips are numbered, from 1: a single "hit" gives hit.wav, two give hit1.wav
      // and hit2.wav.
      const std::string number = clips.size() > 1 ? std::to_string(i + 1) : "";
      WriteWav(outFolder / (name + number + ".wav"), clips[i]);
    }
  }
}

}  // namespace
}  // namespace odds

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: synth RECIPE_DIR OUT_DIR\n");
    return EXIT_FAILURE;
  }
  // The first error ends the run; sounds written before it stay on disk.
  try {
    odds::MakeSounds(argv[1], argv[2]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "synth: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
