/*
 * Cuts text into views and spells foreign letters in plain Latin ones. Split gathers the pieces
 * from ForEachPiece, Tokens drops the empty ones from Split, and Lines is Tokens with line ends as
 * separators. Both forms of RemoveDiacritics look characters up in one table through
 * ReplacementFor. The pieces and the trimmed text point into the caller's text, which must outlive
 * them, while the functions that change letters return new strings.
 */
#include "words/Strings.h"

#include "engine/Utf8.h"

namespace odds::Strings {
namespace {

struct ForeignCharacters {
  std::u32string_view characters;
  std::string_view replacement;
};

// The first row that holds a character decides.
constexpr ForeignCharacters foreign_characters[] = {
    {U"äæǽ", "ae"},
    {U"öœ", "oe"},
    {U"ü", "ue"},
    {U"Ä", "Ae"},
    {U"Ü", "Ue"},
    {U"Ö", "Oe"},
    {U"ÀÁÂÃÄÅĀĂĄǍǺẠẢẤẦẨẪẬẮẰẲẴẶΑΆА", "A"},
    {U"àáâãåāăąǎǻạảấầẩẫậắằẳẵặªαάа", "a"},
    {U"ḂΒБ", "B"},
    {U"ḃб", "b"},
    {U"ÇĆĈĊČ", "C"},
    {U"çćĉċč", "c"},
    {U"ḊḌД", "D"},
    {U"ḋḍд", "d"},
    {U"ÐĎĐΔ", "Dj"},
    {U"ðďđδ", "dj"},
    {U"ÈÉÊËĒĔĖĘĚẸẺẼẾỀỂỄỆΕΈЕЭ", "E"},
    {U"èéêëēĕėęěẹẻẽếềểễệεέеэ", "e"},
    {U"ḞΦФ", "F"},
    {U"ḟφф", "f"},
    {U"ĜĞĠĢΓГҐ", "G"},
    {U"ĝğġģγгґ", "g"},
    {U"ĤĦḤ", "H"},
    {U"ĥħḥ", "h"},
    {U"ÌÍÎÏĨĪĬĮİǏỈỊΗΉΙΊΪИІЫ", "I"},
    {U"ìíîïĩīĭįıǐỉịηήιίϊΐиіыї", "i"},
    {U"Ĵ", "J"},
    {U"ĵ", "j"},
    {U"ĶΚК", "K"},
    {U"ķκк", "k"},
    {U"ĹĻĽĿŁΛЛ", "L"},
    {U"ĺļľŀłλл", "l"},
    {U"ṀΜМ", "M"},
    {U"ṁм", "m"},
    {U"ÑŃŅŇΝН", "N"},
    {U"ñńņňŉνн", "n"},
    {U"ÒÓÔÕØŌŎŐƠǑǾỌỎỐỒỔỖỘỚỜỞỠỢΟΌΩΏО", "O"},
    {U"òóôõøōŏőơǒǿọỏốồổỗộớờởỡợºοόωώо", "o"},
    {U"ṖΠП", "P"},
    {U"ṗп", "p"},
    {U"ŔŖŘΡР", "R"},
    {U"ŕŗřρр", "r"},
    {U"ŚŜŞŠȘΣС", "S"},
    {U"śŝşšșſσςс", "s"},
    {U"ŢŤŦȚΤТ", "T"},
    {U"ţťŧțτт", "t"},
    {U"ÙÚÛŨŪŬŮŰŲƯǓǕǗǙǛỤỦỨỪỬỮỰУ", "U"},
    {U"ùúûũūŭůűųưǔǖǘǚǜụủứừửữựу", "u"},
    {U"ÝŶŸỲỴỶỸΥΎΫЙ", "Y"},
    {U"ýÿŷỳỵỷỹυύϋΰй", "y"},
    {U"ṼВ", "V"},
    {U"ṽв", "v"},
    {U"ŴẀẂẄ", "W"},
    {U"ŵẁẃẅ", "w"},
    {U"ŹŻŽΖЗ", "Z"},
    {U"źżžζз", "z"},
    {U"ÆǼ", "AE"},
    {U"ß", "ss"},
    {U"Ĳ", "IJ"},
    {U"ĳ", "ij"},
    {U"Œ", "OE"},
    {U"ƒ", "f"},
    {U"ξ", "ks"},
    {U"π", "p"},
    {U"β", "v"},
    {U"μ", "m"},
    {U"ψ", "ps"},
    {U"Ё", "Yo"},
    {U"ё", "yo"},
    {U"Є", "Ye"},
    {U"є", "ye"},
    {U"Ї", "Yi"},
    {U"Ж", "Zh"},
    {U"ж", "zh"},
    {U"Х", "Kh"},
    {U"х", "kh"},
    {U"Ц", "Ts"},
    {U"ц", "ts"},
    {U"Ч", "Ch"},
    {U"ч", "ch"},
    {U"Ш", "Sh"},
    {U"ш", "sh"},
    {U"Щ", "Shch"},
    {U"щ", "shch"},
    {U"ЪъЬь", ""},
    {U"Ю", "Yu"},
    {U"ю", "yu"},
    {U"Я", "Ya"},
    {U"я", "ya"},
};

// Empty for a character that no row holds, and for one whose row has an empty replacement. Both
// callers then keep the character.
std::string_view ReplacementFor(char32_t c) {
  for (const ForeignCharacters& row : foreign_characters) {
    if (row.characters.find(c) != std::u32string_view::npos) return row.replacement;
  }
  return {};
}

}  // namespace

// There is one piece more than there are separators in the text: "a,,b" cut at commas gives "a",
// "" and "b", and an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  ForEachPiece(text, separators, [&pieces](std::string_view piece) { pieces.push_back(piece); });
  return pieces;
}

std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces = Split(text, separators);
  // Views compare by content, so an empty piece goes wherever in the text it points.
  std::erase(pieces, std::string_view());
  return pieces;
}

// CR LF is cut twice, which leaves an empty piece between the two characters. Tokens drops it, and
// blank lines with it.
std::vector<std::string_view> Lines(std::string_view text) { return Tokens(text, "\r\n"); }

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // Text of nothing but white space ends here, since substr would throw on npos. Past this line a
  // last character to keep is sure to exist.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // The bytes of a longer UTF-8 character lie outside A to Z, so going byte by byte leaves them
    // whole.
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  }
  return upper;
}

// One character can't hold a longer spelling, so Ä, spelled "Ae", gives A here.
char32_t RemoveDiacritics(char32_t c) {
  const std::string_view replacement = ReplacementFor(c);
  return replacement.empty() ? c : static_cast<char32_t>(replacement.front());
}

std::string RemoveDiacritics(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const std::string_view before = text;
    const std::string_view replacement = ReplacementFor(Utf8::TakeCharacter(text));
    // TakeCharacter has shortened the text by one character, so the difference in size is that
    // character's length in bytes. "€5" goes from 4 bytes to 1, and the 3 bytes of € are copied as
    // they were.
    plain += replacement.empty() ? before.substr(0, before.size() - text.size()) : replacement;
  }
  return plain;
}

}  // namespace odds::Strings
