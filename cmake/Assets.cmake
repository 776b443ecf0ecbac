# Everything the game loads is made from the sources in assets/. The tools add their own steps to `assets`.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(source_dir ${PROJECT_SOURCE_DIR}/assets)
set(built "")

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "svg$" "png" picture "${ODDS_ASSET_DIR}/${drawing}")
  add_custom_command(
    OUTPUT "${picture}"
    COMMAND ${RSVG_CONVERT} --zoom 2 --output "${picture}" "${source_dir}/${drawing}"
    DEPENDS "${source_dir}/${drawing}"
    VERBATIM)
  list(APPEND built "${picture}")
endforeach()

# Fonts are copied from where their packages put them, and their notices with them.
set(ODDS_FONT_SOURCES /usr/share CACHE PATH "Where fonts-league-spartan and fonts-comic-neue are installed")
foreach(font league-spartan/LeagueSpartan-Medium league-spartan/LeagueSpartan-Bold
             comic-neue/ComicNeue-Regular comic-neue/ComicNeue-Bold)
  cmake_path(GET font PARENT_PATH family)
  cmake_path(GET font FILENAME face)
  configure_file(${ODDS_FONT_SOURCES}/fonts/opentype/${font}.otf ${ODDS_ASSET_DIR}/Fonts/${face}.otf COPYONLY)
  configure_file(${ODDS_FONT_SOURCES}/doc/fonts-${family}/copyright
                 ${ODDS_ASSET_DIR}/Notices/fonts-${family}.txt COPYONLY)
endforeach()

add_custom_target(assets ALL DEPENDS ${built})
