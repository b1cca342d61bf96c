#!/usr/bin/env bash
# Checks the floors of the code: what each folder may include (docs/architecture.md).
# Prints every include that breaks them and fails; silent and successful otherwise.
#   scripts/check_layers.sh [ROOT]   (default: the checkout this script lives in)
set -uo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2

bad=0
report() {  # file:line:text, rule
  printf '%s\n    %s\n' "$1" "$2" >&2
  bad=1
}

# Game floors, lowest first: a folder may include itself and the folders listed for it.
declare -A may=(
  [core]="core"
  [config]="config core"
  [services]="services config core"
  [ui]="ui services config core"
  [managers]="managers ui services config core"
  [offers]="offers managers ui services config core"
  [facilities]="facilities offers managers ui services config core"
  [goals]="goals facilities offers managers ui services config core"
  [upgrades]="upgrades goals facilities offers managers ui services config core"
  [devtools]="devtools upgrades goals facilities offers managers ui services config core"
  [hud]="hud devtools upgrades goals facilities offers managers ui services config core"
  [hub]="hub hud devtools upgrades goals facilities offers managers ui services config core"
)
game_folders="${!may[*]}"

for dir in src/*/; do
  folder=$(basename "$dir")
  allowed=${may[$folder]:-}
  if [ -z "$allowed" ]; then
    report "$dir" "a game folder with no floor: add it to scripts/check_layers.sh and docs/architecture.md"
    continue
  fi
  while IFS= read -r hit; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    case " $game_folders " in *" $target "*) ;; *) continue ;; esac
    case " $allowed " in *" $target "*) ;; *) report "$hit" "src/$folder may include only: $allowed" ;; esac
  done < <(grep -rnE '^\s*#\s*include "[a-z_]+/' "$dir" --include='*.h' --include='*.cpp')
done

# The engine's lowest floors know nothing of the engine object.
while IFS= read -r hit; do
  report "$hit" "engine/platform and engine/data may not include engine/core/Engine.h"
done < <(grep -rnE '^\s*#\s*include "engine/core/Engine\.h"' engine/platform engine/data)

# No window, GL or audio device library below render/ and apps/.
while IFS= read -r hit; do
  report "$hit" "engine/ and src/ include no window or GL header"
done < <(grep -rnE '^\s*#\s*include [<"](SDL2?/|SDL[_.]|GL/|GLES|epoxy/|EGL/|glad/|GLFW/)' engine src)

# The game never reaches into the window layer.
while IFS= read -r hit; do
  report "$hit" "engine/ and src/ may not include render/ or apps/"
done < <(grep -rnE '^\s*#\s*include "(render|apps)/' engine src)

# The game registers its component types in the hub's lists only (docs/architecture.md).
while IFS= read -r hit; do
  report "$hit" "src/ registers component types in the lists of src/hub/*Components.cpp, not with SW_COMPONENT"
done < <(grep -rnE '^\s*SW_COMPONENT\(' src)

[ "$bad" -eq 0 ] || { echo "layering check: failed (see above)" >&2; exit 1; }
exit 0
