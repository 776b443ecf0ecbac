# What ./play and ./check share. They source it from the top of the project.

has_sign() {
  case $1 in
    /*) [[ -e $1 ]] ;;
    *.pc) pkg-config --exists "${1%.pc}" 2>/dev/null ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

# Installs what `play`, `check` or `all` lacks. Where there is no apt, it names that and fails.
require_packages() {
  local purpose=$1 package needed_by sign missing=() as_root=() is_debian=false statuses
  if [[ -e /etc/debian_version ]] && command -v apt-get >/dev/null; then
    is_debian=true
    statuses=$(dpkg-query --show --showformat=' ${Package}=${db:Status-Status} ')
  fi

  while read -r package needed_by sign; do
    [[ $needed_by == play || $needed_by == "$purpose" ]] || continue
    if $is_debian; then
      [[ $statuses == *" $package=installed "* ]] || missing+=("$package")
    else
      has_sign "$sign" || missing+=("$package ($sign)")
    fi
  done < <(grep -v '^#' tools/setup/packages.txt)
  ((${#missing[@]} > 0)) || return 0

  if ! $is_debian; then
    echo "Please install your system's equivalents of these Debian packages:" >&2
    printf '  %s\n' "${missing[@]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || { echo "There is no sudo here: please install them as root." >&2; return 1; }
    as_root=(sudo)
  fi
  # One shell as root for both steps, so that sudo asks for the password once. Lists that could not be
  # updated may still be new enough.
  if ! "${as_root[@]}" sh -c '
      apt-get update || echo "The package lists could not be updated: installing from them as they are." >&2
      DEBIAN_FRONTEND=noninteractive exec apt-get install --yes --no-install-recommends "$@"' \
    install "${missing[@]}"; then
    echo "These packages could not be installed: ${missing[*]}. The build cannot go on without them." >&2
    return 1
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=build/$1
  shift
  if [[ ! $folder/build.ninja -nt CMakePresets.json ]]; then cmake --preset "$preset"; fi
  cmake --build "$folder" --target "${@:-all}"
}
