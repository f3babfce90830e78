"""How well a listener understands every word the games say.

Whisper (an open-vocabulary recogniser, tools/speech/whisper.py) transcribes every
spoken file of a generated asset tree, unrestricted, and beside it the same lines said
by the plain espeak-ng voice (its default English voice at its usual speed) as a
control. Per group (the folder under sounds/) it prints the share heard right for both
and every miss with what was heard. The lines each file says come from the generator's
record (assetgen --speech; the build writes build/<preset>/assetgen-speech.json), so
they never drift from the sets. The songs are music and are not scored.

A line is heard right when its words, in order, are in what was heard (an animal's call
or a horn after the words may be heard as more words), compared letter by letter
without spaces or punctuation, digits read as number words, a letter's name ("dee",
"tea") as that letter, and a sound drawn out ("Moooo") as the same sound held shorter.

  speech_report.py ASSET_ROOT SPEECH_JSON [--model openai/whisper-small] [--group NAME]...
                   [--no-control] [--limit N]

It is a tool, not a test: `make speech-report` makes its virtual environment
(build/speech/venv), and runs it over the dev build. It needs the model from the hub
(openai/whisper-small by default, or -base) and espeak-ng's library for the control.
"""

import argparse
import ctypes
import ctypes.util
import json
import os
import re
import sys
import time
from pathlib import Path

os.environ.setdefault("OPENBLAS_NUM_THREADS", str(min(4, os.cpu_count() or 1)))

import numpy as np  # noqa: E402

sys.path.insert(0, str(Path(__file__).resolve().parent))
import whisper  # noqa: E402

NUMBERS = {"0": "zero", "1": "one", "2": "two", "3": "three", "4": "four", "5": "five", "6": "six",
           "7": "seven", "8": "eight", "9": "nine", "10": "ten"}
LETTER_NAMES = {"ay": "a", "bee": "b", "be": "b", "see": "c", "sea": "c", "cee": "c", "dee": "d", "ee": "e",
                "eff": "f", "ef": "f", "gee": "g", "aitch": "h", "eye": "i", "jay": "j", "kay": "k",
                "el": "l", "ell": "l", "em": "m", "en": "n", "oh": "o", "pee": "p", "pea": "p", "queue": "q",
                "cue": "q", "are": "r", "ar": "r", "ess": "s", "es": "s", "tee": "t", "tea": "t", "you": "u",
                "vee": "v", "ex": "x", "why": "y", "wye": "y", "zee": "z", "zed": "z"}


def words(text):
    text = text.lower().replace("-", " ")
    out = []
    for w in re.findall(r"[a-z0-9']+", text):
        w = NUMBERS.get(w, w).replace("'", "")
        if w:
            out.append(w)
    return out


def compact(ws, letters=False):
    if letters:
        ws = [LETTER_NAMES.get(w, w) for w in ws]
        # "double you" is one letter
        joined = " ".join(ws).replace("double u", "w").replace("double you", "w")
        ws = joined.split()
    s = "".join(ws)
    return re.sub(r"(.)\1{2,}", r"\1\1", s)


def heard_right(expected, heard, letters):
    return compact(words(expected), letters) in compact(words(heard), letters)


def to16k(samples, rate):
    """Band-limited resampling by the spectrum (the clips are short)."""
    samples = np.asarray(samples, dtype=np.float64)
    n = int(round(len(samples) * 16000 / rate))
    spec = np.fft.rfft(samples)
    keep = n // 2 + 1
    spec = spec[:keep] if keep <= spec.size else np.pad(spec, (0, keep - spec.size))
    return (np.fft.irfft(spec, n) * (n / len(samples))).astype(np.float32)


class PlainVoice:
    """espeak-ng's default English voice at its usual speed, through its library."""

    def __init__(self):
        name = ctypes.util.find_library("espeak-ng") or "libespeak-ng.so.1"
        self.lib = ctypes.CDLL(name)
        self.rate = self.lib.espeak_Initialize(2, 0, None, 0x8000)  # synchronous, don't exit
        if self.rate <= 0:
            raise RuntimeError("espeak-ng does not start")
        self.samples = []
        callback_type = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(ctypes.c_short), ctypes.c_int, ctypes.c_void_p)

        def collect(wav, count, events):
            if wav and count > 0:
                self.samples.append(np.ctypeslib.as_array(wav, shape=(count,)).copy())
            return 0

        self.callback = callback_type(collect)
        self.lib.espeak_SetSynthCallback(self.callback)
        self.lib.espeak_SetVoiceByName(b"en-us")

    def say(self, text):
        self.samples = []
        data = text.encode("utf-8")
        self.lib.espeak_Synth(data, len(data) + 1, 0, 1, 0, 1, None, None)
        self.lib.espeak_Synchronize()
        audio = np.concatenate(self.samples) if self.samples else np.zeros(1, np.int16)
        return to16k(audio.astype(np.float32) / 32768.0, self.rate)


def decode(path):
    import soundfile

    data, rate = soundfile.read(str(path), dtype="float32", always_2d=True)
    return to16k(data.mean(axis=1), rate)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("root", help="the asset root (build/dev/assets)")
    ap.add_argument("speech", help="the generator's record of what each file says (build/dev/assetgen-speech.json)")
    ap.add_argument("--model", default="openai/whisper-small")
    ap.add_argument("--group", action="append", default=[], help="only these groups (folders under sounds/)")
    ap.add_argument("--no-control", action="store_true", help="skip the plain voice")
    ap.add_argument("--limit", type=int, default=0, help="at most N files a group")
    args = ap.parse_args()

    try:
        import soundfile  # noqa: F401
        import tokenizers  # noqa: F401
        import safetensors  # noqa: F401
        model = whisper.Whisper(whisper.fetch(args.model))
    except Exception as e:  # no package, no network, no model: say what is needed
        print(f"speech_report: the recogniser cannot be had: {type(e).__name__}: {e}\n"
              f"  It needs numpy, safetensors, tokenizers<1, huggingface_hub and soundfile (make speech-report\n"
              f"  installs them into build/speech/venv) and the model {args.model} from the Hugging Face hub\n"
              f"  (downloaded once into its cache; HF_HOME or HF_ENDPOINT to point elsewhere).", file=sys.stderr)
        return 3
    plain = None
    if not args.no_control:
        try:
            plain = PlainVoice()
        except Exception as e:
            print(f"speech_report: no control: espeak-ng's library cannot be loaded ({e}); "
                  f"install espeak-ng-data and libespeak-ng1, or pass --no-control", file=sys.stderr)
            return 3

    record = json.loads(Path(args.speech).read_text())
    groups = {}
    for path, entry in sorted(record.items()):
        if entry.get("kind") == "music":
            continue
        parts = path.split("/")
        at = parts.index("sounds") + 1 if "sounds" in parts else len(parts) - 2
        group = parts[at] if parts[at] != "Update" else "/".join(parts[at:at + 2])  # Update/<game>
        if args.group and group not in args.group:
            continue
        groups.setdefault(group, []).append((path, " ".join(entry["lines"])))

    started = time.time()
    print(f"{args.model}, every spoken file of {args.root}, and the plain espeak-ng voice saying the same")
    print(f"{'group':<20} {'files':>5}  {'generated':<16} {'plain voice':<16}")
    total = [0, 0, 0]
    report = []
    for group, items in groups.items():
        if args.limit:
            items = items[: args.limit]
        right = control = 0
        misses = []
        letters = group == "Alphabets"
        for path, text in items:
            heard = model.transcribe(decode(Path(args.root) / path))
            if heard_right(text, heard, letters):
                right += 1
            else:
                misses.append(f"  {path}: \"{text}\" heard as \"{heard}\"")
            if plain is not None:
                heard_plain = model.transcribe(plain.say(text))
                if heard_right(text, heard_plain, letters):
                    control += 1
                else:
                    misses.append(f"    (plain voice) \"{text}\" heard as \"{heard_plain}\"")
        n = len(items)
        total[0] += n
        total[1] += right
        total[2] += control
        pct = lambda a: f"{a}/{n} ({100.0 * a / n:.0f}%)"
        print(f"{group:<20} {n:>5}  {pct(right):<16} {pct(control) if plain else '-':<16}", flush=True)
        report.extend(misses)
    n = total[0]
    if n:
        print(f"{'all':<20} {n:>5}  {total[1]}/{n} ({100.0 * total[1] / n:.1f}%)  "
              f"{f'{total[2]}/{n} ({100.0 * total[2] / n:.1f}%)' if plain else '-'}")
    print("\nheard wrong:" if report else "\nnothing heard wrong")
    for line in report:
        print(line)
    print(f"\n({time.time() - started:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
