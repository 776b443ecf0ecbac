// The kinds of word that badges show and knick-knacks ask about.
#pragma once

namespace odds {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb, Preposition, Slang, Abbreviation, Other };

}  // namespace odds
