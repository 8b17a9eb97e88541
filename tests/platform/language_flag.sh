#!/usr/bin/env bash
# --language names the language of one run, over the saved choice, which it leaves as it was: a player picks German,
# a run asked for Japanese shows Japanese and still keeps German for the next launch, which shows German again. The
# flag takes the language's tag (ja, zh-Hant) as well as its files' suffix (JP, ZHT). A script's `language` step
# as its first step waits for the launch to have read the language and its font, and then switches.
set -uo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() {  # name, flags...
    local name=$1
    shift
    SDL_AUDIODRIVER=dummy "$drive" --data-dir "$work/${data:-data}" "$@" script "$work/$name.drive" >"$work/$name.out" 2>&1 ||
        { echo "the $name run failed:"; tail -20 "$work/$name.out"; exit 1; }
}
printf 'until MainScene\nlanguage de\nwait 1\nexpect /language DE\nexpect /savedLanguage DE\n' >"$work/pick.drive"
printf 'until MainScene\nwait 1\nexpect /language JP\nexpect /savedLanguage DE\n' >"$work/flag.drive"
printf 'until MainScene\nwait 1\nexpect /language ZHT\nexpect /savedLanguage DE\n' >"$work/tag.drive"
printf 'until MainScene\nwait 1\nexpect /language DE\n' >"$work/again.drive"
run pick
run flag --language ja
run tag --language zh-Hant
run again
for code in de en fr; do
    printf 'language %s\nuntil MainScene\nwait 1\nexpect /language %s\n' "$code" "${code^^}" >"$work/early_$code.drive"
    data="new_$code" run "early_$code"
done
echo "the flag named each run's language, the saved choice stayed German, and a first step's switch came after the launch's"
