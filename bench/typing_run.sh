#!/bin/sh
# Times one whole headless editeur process typing a 16 990-byte text from
# empty (words, automatic wrapping, a paragraph end now and then).
# Usage: bench/typing_run.sh [BUILD_DIR]
set -eu
BUILD=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$work/keys" <<'PY'
import sys
words = "le traitement de texte garde chaque ligne et chaque page en ordre".split()
out, n, i = [], 0, 0
while n < 16989:
    w = words[i % len(words)] + " "
    i += 1
    if i % 80 == 0:
        w = w[:-1] + "{Enter}"
        n += len(w) - len("{Enter}") + 1
    else:
        n += len(w)
    out.append(w)
text = "".join(out)
sys.stdout = open(sys.argv[1], "w")
print(text, end="")
PY
start=$(date +%s%N)
"$BUILD/bin/editeur" --front=headless --keys="$work/keys" --drive=A="$work" --screen="$work/screen.txt"
end=$(date +%s%N)
echo "typing the whole text as one process: $(( (end - start) / 1000000 )) ms"
