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

add_custom_target(assets ALL DEPENDS ${built})
