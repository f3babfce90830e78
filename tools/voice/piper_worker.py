"""Speaks for the asset generator with a Piper voice.

Started by the generator with the voice's model; reads one request a line on standard
input (JSON: text, length_scale, noise_scale, noise_w, speaker, out) and writes the
utterance to the file `out` as little-endian int32 sample rate then float32 samples,
through a temporary file and a rename, so a reader never sees half a file. Answers each
request with one line: "ok" or "error: ...".

The voice draws random noise inside its network, from a generator that runs on from one
call to the next; so that the same request gives the same samples whatever was said
before it, every utterance gets a fresh session started from the same seed (the model's
bytes stay in memory; a session without graph optimisation starts in about 0.3 s).
"""

import json
import os
import struct
import sys


def main() -> int:
    if len(sys.argv) != 2:
        print("usage: piper_worker.py MODEL.onnx", file=sys.stderr)
        return 2
    model = sys.argv[1]
    try:
        import numpy as np
        import onnxruntime
        from piper import PiperVoice, SynthesisConfig
        from piper.config import PiperConfig
    except ImportError as e:
        print(f"error: the Piper engine is not installed ({e})", flush=True)
        return 3

    with open(model + ".json", encoding="utf-8") as f:
        config = json.load(f)
    # One thread a worker: the generator runs as many workers as it has cores.
    options = onnxruntime.SessionOptions()
    options.intra_op_num_threads = 1
    options.inter_op_num_threads = 1
    options.graph_optimization_level = onnxruntime.GraphOptimizationLevel.ORT_DISABLE_ALL
    with open(model, "rb") as f:
        weights = f.read()

    def fresh_session():
        onnxruntime.set_seed(1)
        return onnxruntime.InferenceSession(weights, sess_options=options,
                                            providers=["CPUExecutionProvider"])

    voice = PiperVoice(config=PiperConfig.from_dict(config), session=fresh_session())
    rate = int(config["audio"]["sample_rate"])
    print("ready", flush=True)

    for line in sys.stdin:
        line = line.strip()
        if not line:
            continue
        try:
            req = json.loads(line)
            voice.session = fresh_session()
            speaker = req.get("speaker", -1)
            syn = SynthesisConfig(
                speaker_id=speaker if speaker >= 0 else None,
                length_scale=float(req["length_scale"]),
                noise_scale=float(req["noise_scale"]),
                noise_w_scale=float(req["noise_w"]),
                normalize_audio=False,
            )
            parts = [chunk.audio_float_array for chunk in voice.synthesize(req["text"], syn)]
            audio = np.concatenate(parts).astype("<f4") if parts else np.zeros(0, "<f4")
            out = req["out"]
            tmp = f"{out}.{os.getpid()}.tmp"
            with open(tmp, "wb") as f:
                f.write(struct.pack("<i", rate))
                f.write(audio.tobytes())
            os.replace(tmp, out)
            print("ok", flush=True)
        except Exception as e:  # the generator falls back for this utterance
            print("error: " + str(e).replace("\n", " "), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
