#!/usr/bin/env python3
"""Merges the content writers' entries (UTF-8 lines word<TAB>clue<TAB>score) into
the built-in vocabulary (vocabulary/data/voc.txt, Windows-1251 lines "word
explanation" ended by CR LF) and its scores (voc.scores), keeping the list's
rules; --check only checks the list as it is. Prints what it left out and why,
then the list's figures.

    scripts/merge-vocabulary.py [--content DIR] [--classic FILE] [--check]

The writers' entries live in vocabulary/data/drafts (the default of
--content); an editor's change to a clue goes there, and this script is run
again. The classic list (voc-classic.txt, the 3,695 entries of the first versions)
is the base: its entries stay unless the content gives the same word a
shorter clue or a clue of theirs breaks a rule."""

import argparse
import collections
import glob
import os
import re
import statistics
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "vocabulary", "data")
LONGEST_LINE = 52
LONGEST_CLUE = 40
MOST_WORDS_PER_CLUE = 2
DEFAULT_SCORE = 5
LOW_SCORE = 2
MIN_ENTRIES = 12000
MEDIAN_CLUE = 18
LETTERS = set("абвгдеёжзийклмнопрстуфхцчшщъыьэюя")

# Clues that mark filler a magazine avoids, however the writer scored them.
LOW_CLUE = re.compile(
    r"(название буквы|\bбуква\b|\bнота\b|возглас|междометие|восклицание|\bпредлог\b|сокращение|аббревиатура|"
    r"\bсокр\.|\bсоюз\b|\bчастица\b)")


def fold(text):
    """As the default letter replacements spell a word (Ё as Е, Й as И)."""
    return text.lower().replace("ё", "е").replace("й", "и")


def words_of(text):
    return [fold(w) for w in re.findall(r"[0-9a-zA-Zа-яА-ЯёЁ]+", text)]


def gives_away(answer, clue_word):
    """The clue word holds the answer or its root (the content test's rule)."""
    n = len(answer)
    if n < 3:
        return clue_word == answer
    shared = len(os.path.commonprefix([answer, clue_word]))
    return (answer in clue_word or shared >= max(3, n - 2) or (n >= 5 and answer[:n - 1] in clue_word))


def giveaway(word, clue):
    answer = fold(word)
    return next((w for w in words_of(clue) if gives_away(answer, w)), None)


def read_cp1251_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("cp1251").split("\r\n")[:-1]


def write_cp1251_lines(path, lines):
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1251"))


def read_scores(path):
    scores = {}
    if not os.path.exists(path):
        return scores
    for line in read_cp1251_lines(path):
        if line.strip() and not line.startswith("#"):
            word, score = line.split()
            scores[fold(word)] = int(score)
    return scores


class Entry:
    def __init__(self, word, clue, score, source):
        self.word, self.clue, self.score, self.source = word, clue, score, source

    def line(self):
        return self.word + " " + self.clue


def problem(entry):
    """Why an entry breaks a rule of its own, or None."""
    if not entry.word or any(c not in LETTERS for c in entry.word):
        return "not a lower-case Russian word"
    if not entry.clue:
        return "no clue"
    if len(entry.clue) > LONGEST_CLUE:
        return "clue over %d characters" % LONGEST_CLUE
    if len(entry.line()) > LONGEST_LINE:
        return "line over %d characters" % LONGEST_LINE
    try:
        entry.line().encode("cp1251")
    except UnicodeEncodeError:
        return "not Windows-1251"
    if not 1 <= entry.score <= 9:
        return "score outside 1..9"
    away = giveaway(entry.word, entry.clue)
    if away:
        return "clue gives the answer away"
    return None


def read_classic(path, scores):
    entries = []
    for line in read_cp1251_lines(path):
        word, _, clue = line.partition(" ")
        entries.append(Entry(word, " ".join(clue.split()), scores.get(fold(word), DEFAULT_SCORE), "classic"))
    return entries


def read_content(folder, report):
    entries = []
    for path in sorted(glob.glob(os.path.join(folder, "*.tsv"))):
        name = os.path.basename(path)
        with open(path, encoding="utf-8-sig") as f:
            for number, raw in enumerate(f, 1):
                raw = raw.rstrip("\r\n")
                if not raw.strip() or raw.startswith("#"):
                    continue
                fields = raw.split("\t")
                if len(fields) < 3 or not fields[2].strip().isdigit():
                    report["malformed line"].append("%s:%d %s" % (name, number, raw))
                    continue
                word = fields[0].strip().lower()
                clue = " ".join(fields[1].split())
                entries.append(Entry(word, clue, int(fields[2]), "%s:%d" % (name, number)))
    return entries


def low_filler(entry):
    return bool(LOW_CLUE.search(entry.clue.lower()))


def merge(classic, content, report):
    by_word = collections.OrderedDict()
    for entry in classic + content:
        why = problem(entry)
        if why:
            report[why].append("%s %s (%s)" % (entry.word, entry.clue, entry.source))  # noqa
            continue
        if low_filler(entry):
            entry.score = min(entry.score, LOW_SCORE)
        key = fold(entry.word)
        kept = by_word.get(key)
        if kept is None:
            by_word[key] = entry
            continue
        # One entry per word: the spelling with ё, the shorter clue, the
        # higher of the two scores.
        word = entry.word if "ё" in entry.word else kept.word
        better = entry if len(entry.clue) < len(kept.clue) else kept
        report["same word twice (kept the shorter clue)"].append(
            "%s: %s | %s" % (word, kept.clue, entry.clue))
        merged = Entry(word, better.clue, max(kept.score, entry.score) if not low_filler(better) else
                       min(kept.score, entry.score), better.source)
        if problem(merged):  # a ё spelling may make the line too long
            merged.word = kept.word
        by_word[key] = merged
    entries = list(by_word.values())
    entries = drop_shared_clues(entries, report)
    entries = drop_circular(entries, report)
    return keep_clues_short(entries, report)


def keep_clues_short(entries, report):
    """While the clues' median is above MEDIAN_CLUE and the list has more than
    MIN_ENTRIES entries, the entries with a long clue go, the lowest scores
    and the longest clues first."""
    short = sum(1 for e in entries if len(e.clue) <= MEDIAN_CLUE)
    long_ones = sorted((e for e in entries if len(e.clue) > MEDIAN_CLUE), key=lambda e: (e.score, -len(e.clue), e.word))
    dropped = set()
    for entry in long_ones:
        remaining = len(entries) - len(dropped)
        if remaining <= MIN_ENTRIES or short * 2 >= remaining:
            break
        dropped.add(id(entry))
        report["long clue, to keep the median at %d" % MEDIAN_CLUE].append(entry.line())
    return [e for e in entries if id(e) not in dropped]


def drop_shared_clues(entries, report):
    count = collections.Counter()
    kept = []
    for entry in entries:
        key = fold(entry.clue)
        count[key] += 1
        if count[key] > MOST_WORDS_PER_CLUE:
            report["clue on more than %d words" % MOST_WORDS_PER_CLUE].append(entry.line())
            continue
        kept.append(entry)
    return kept


def drop_circular(entries, report):
    """ТАЛОН «отрывной купон» / КУПОН «отрывной талон»: of two entries whose
    clues each name the other's word, the later goes."""
    words = {fold(e.word): e for e in entries}
    dropped = set()
    for entry in entries:
        a = fold(entry.word)
        if a in dropped:
            continue
        for w in set(words_of(entry.clue)):
            other = words.get(w)
            if other is None or w == a or w in dropped:
                continue
            if a in words_of(other.clue):
                dropped.add(w)
                report["clues naming each other"].append("%s | %s" % (entry.line(), other.line()))
    return [e for e in entries if fold(e.word) not in dropped]


def check(entries):
    """The list's own rules; returns the problems."""
    problems = []
    for entry in entries:
        why = problem(entry)
        if why:
            problems.append("%s: %s" % (entry.line(), why))
    folded = collections.Counter(fold(e.word) for e in entries)
    problems += ["word twice: %s" % w for w, n in folded.items() if n > 1]
    clues = collections.Counter(fold(e.clue) for e in entries)
    problems += ["clue on %d words: %s" % (n, c) for c, n in clues.items() if n > MOST_WORDS_PER_CLUE]
    if len(entries) < MIN_ENTRIES:
        problems.append("only %d entries, fewer than %d" % (len(entries), MIN_ENTRIES))
    if statistics.median(len(e.clue) for e in entries) > MEDIAN_CLUE:
        problems.append("the clues' median is above %d" % MEDIAN_CLUE)
    report = collections.defaultdict(list)
    if len(drop_circular(entries, report)) != len(entries):
        problems += ["clues naming each other: " + p for p in report["clues naming each other"]]
    return problems


def figures(entries):
    lengths = collections.Counter(len(e.word) for e in entries)
    clue_lengths = sorted(len(e.clue) for e in entries)
    print("entries: %d" % len(entries))
    print("entries per length: " + ", ".join("%d: %d" % (n, lengths[n]) for n in sorted(lengths)))
    print("clue length: median %g, longest %d, over 25: %.1f %%" %
          (statistics.median(clue_lengths), clue_lengths[-1],
           100.0 * sum(1 for n in clue_lengths if n > 25) / len(clue_lengths)))
    scores = collections.Counter(e.score for e in entries)
    print("scores: " + ", ".join("%d: %d" % (s, scores[s]) for s in sorted(scores)))


def collation_weights():
    """The program's collation of Windows-1251 bytes (project/WordList.cpp):
    blanks and controls, punctuation and digits, Latin letters, the Cyrillic
    alphabet (Ё after Е), other symbols; both cases share a weight."""
    w, following = [0] * 256, iter(range(1000))
    placed = [c < 128 for c in range(256)]
    for c in range(33):
        w[c] = next(following)
    for c in range(33, 128):
        if not chr(c).isascii() or not chr(c).isalpha():
            w[c] = next(following)
    for c in range(ord("A"), ord("Z") + 1):
        w[c] = w[c + 32] = next(following)
    alphabet = [(0xC0, 0xE0), (0xC1, 0xE1), (0xC2, 0xE2), (0xC3, 0xE3), (0xA5, 0xB4), (0xC4, 0xE4),
                (0x80, 0x90), (0x81, 0x83), (0xC5, 0xE5), (0xA8, 0xB8), (0xAA, 0xBA), (0xC6, 0xE6),
                (0xC7, 0xE7), (0xBD, 0xBE), (0xC8, 0xE8), (0xB2, 0xB3), (0xAF, 0xBF), (0xC9, 0xE9),
                (0xA3, 0xBC), (0xCA, 0xEA), (0xCB, 0xEB), (0x8A, 0x9A), (0xCC, 0xEC), (0xCD, 0xED),
                (0x8C, 0x9C), (0xCE, 0xEE), (0xCF, 0xEF), (0xD0, 0xF0), (0xD1, 0xF1), (0xD2, 0xF2),
                (0x8E, 0x9E), (0x8D, 0x9D), (0xD3, 0xF3), (0xA1, 0xA2), (0xD4, 0xF4), (0xD5, 0xF5),
                (0xD6, 0xF6), (0xD7, 0xF7), (0x8F, 0x9F), (0xD8, 0xF8), (0xD9, 0xF9)]
    alphabet += [(c, c + 32) for c in range(0xDA, 0xE0)]
    for capital, small in alphabet:
        w[capital] = w[small] = next(following)
        placed[capital] = placed[small] = True
    for c in range(128, 256):
        if not placed[c]:
            w[c] = next(following)
    return w


WEIGHTS = collation_weights()


def ordered(entries):
    """In the program's order of entry lines, so the list is stored as it is
    sorted at load and the program need not sort it again."""
    def key(e):
        line = e.line().encode("cp1251")
        return (tuple(WEIGHTS[b] for b in line), line)
    return sorted(entries, key=key)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.join(DATA, "drafts"), help="folder of the writers' .tsv files")
    parser.add_argument("--classic", default=os.path.join(DATA, "voc-classic.txt"))
    parser.add_argument("--check", action="store_true", help="only check voc.txt and voc.scores")
    parser.add_argument("--verbose", action="store_true", help="list every entry left out")
    args = parser.parse_args()

    voc, scores_file = os.path.join(DATA, "voc.txt"), os.path.join(DATA, "voc.scores")
    if args.check:
        entries = read_classic(voc, read_scores(scores_file))
        problems = check(entries)
        for p in problems:
            print(p)
        figures(entries)
        return 1 if problems else 0

    report = collections.defaultdict(list)
    classic = read_classic(args.classic, {})
    entries = ordered(merge(classic, read_content(args.content, report), report))
    for why, items in sorted(report.items()):
        print("%s: %d" % (why, len(items)))
        for item in items if args.verbose else items[:5]:
            print("    " + item)
    problems = check(entries)
    figures_only = [p for p in problems if p.startswith("only ") or p.startswith("the clues' median")]
    if len(problems) > len(figures_only):
        print("\n".join(problems), file=sys.stderr)
        return 1
    for p in figures_only:
        print("NOT MET: " + p)
    write_cp1251_lines(voc, [e.line() for e in entries])
    header = ["# Word scores of the built-in vocabulary (voc.txt): lines \"WORD SCORE\", 1..9;",
              "# a word not named here scores 5. Written by scripts/merge-vocabulary.py."]
    write_cp1251_lines(scores_file, header + ["%s %d" % (e.word, e.score) for e in entries if e.score != DEFAULT_SCORE])
    figures(entries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
