"""Whisper, the open-vocabulary speech recogniser, run on the CPU with numpy.

The published weights (a Hugging Face checkpoint such as openai/whisper-small, in
safetensors) are read as they are and run by the model's own arithmetic: the log-mel
front end, the encoder over a 30 s window, and the decoder choosing the likeliest token
at each step (greedy), English, transcribing, without timestamps. Only numpy, the
safetensors reader and the tokenizers library are needed: the usual runtimes bring in
gigabytes for what these few matrix products do.
"""

import json
from pathlib import Path

import numpy as np

SAMPLE_RATE = 16000
N_FFT = 400
HOP = 160
WINDOW_SAMPLES = 30 * SAMPLE_RATE


def _hz_to_mel(f):
    f = np.asarray(f, dtype=np.float64)
    f_sp = 200.0 / 3
    mels = f / f_sp
    min_log_hz, min_log_mel, logstep = 1000.0, 1000.0 / f_sp, np.log(6.4) / 27.0
    return np.where(f >= min_log_hz, min_log_mel + np.log(np.maximum(f, 1e-10) / min_log_hz) / logstep, mels)


def _mel_to_hz(m):
    m = np.asarray(m, dtype=np.float64)
    f_sp = 200.0 / 3
    freqs = f_sp * m
    min_log_hz, min_log_mel, logstep = 1000.0, 1000.0 / f_sp, np.log(6.4) / 27.0
    return np.where(m >= min_log_mel, min_log_hz * np.exp(logstep * (m - min_log_mel)), freqs)


def mel_filters(n_mels):
    """The Slaney-style triangular filters Whisper was trained with (0-8 kHz)."""
    fft_freqs = np.linspace(0, SAMPLE_RATE / 2, N_FFT // 2 + 1)
    hz = _mel_to_hz(np.linspace(_hz_to_mel(0.0), _hz_to_mel(SAMPLE_RATE / 2), n_mels + 2))
    filters = np.zeros((n_mels, fft_freqs.size))
    for i in range(n_mels):
        lower = (fft_freqs - hz[i]) / (hz[i + 1] - hz[i])
        upper = (hz[i + 2] - fft_freqs) / (hz[i + 2] - hz[i + 1])
        filters[i] = np.maximum(0, np.minimum(lower, upper)) * (2.0 / (hz[i + 2] - hz[i]))
    return filters.astype(np.float32)


def log_mel(audio, n_mels):
    """16 kHz mono samples -> the (n_mels, 3000) log-mel spectrogram of a 30 s window."""
    audio = np.asarray(audio, dtype=np.float32)[:WINDOW_SAMPLES]
    audio = np.pad(audio, (0, WINDOW_SAMPLES - audio.size))
    padded = np.pad(audio, (N_FFT // 2, N_FFT // 2), mode="reflect")
    window = (0.5 - 0.5 * np.cos(2 * np.pi * np.arange(N_FFT) / N_FFT)).astype(np.float32)
    frames = np.lib.stride_tricks.sliding_window_view(padded, N_FFT)[::HOP]
    power = np.abs(np.fft.rfft(frames * window, axis=1)) ** 2
    power = power[:-1].T  # the last frame is dropped
    mel = mel_filters(n_mels) @ power
    log = np.log10(np.maximum(mel, 1e-10))
    log = np.maximum(log, log.max() - 8.0)
    return ((log + 4.0) / 4.0).astype(np.float32)


def _layer_norm(x, w, b):
    mean = x.mean(-1, keepdims=True)
    var = ((x - mean) ** 2).mean(-1, keepdims=True)
    return (x - mean) / np.sqrt(var + 1e-5) * w + b


def _gelu(x):
    return 0.5 * x * (1.0 + np.tanh(0.7978845608028654 * (x + 0.044715 * x * x * x)))


def _softmax(x):
    x = x - x.max(-1, keepdims=True)
    np.exp(x, out=x)
    return x / x.sum(-1, keepdims=True)


def _conv1d(x, w, b, stride):
    """x (C_in, T), w (C_out, C_in, 3), padding 1."""
    x = np.pad(x, ((0, 0), (1, 1)))
    t_out = (x.shape[1] - 3) // stride + 1
    cols = np.stack([x[:, k: k + stride * (t_out - 1) + 1: stride] for k in range(3)], axis=1)  # (C_in, 3, T)
    return np.tensordot(w, cols, axes=([1, 2], [0, 1])) + b[:, None]


class Whisper:
    def __init__(self, folder):
        from safetensors.numpy import load_file
        from tokenizers import Tokenizer

        folder = Path(folder)
        self.config = json.loads((folder / "config.json").read_text())
        self.generation = json.loads((folder / "generation_config.json").read_text())
        self.w = {k.removeprefix("model."): v.astype(np.float32) for k, v in load_file(folder / "model.safetensors").items()}
        self.tokenizer = Tokenizer.from_file(str(folder / "tokenizer.json"))
        self.heads = self.config["encoder_attention_heads"]
        self.n_mels = self.config["num_mel_bins"]
        tid = self.tokenizer.token_to_id
        self.eot = tid("<|endoftext|>")
        self.prompt = [tid("<|startoftranscript|>"), tid("<|en|>"), tid("<|transcribe|>"), tid("<|notimestamps|>")]
        vocab = self.w["decoder.embed_tokens.weight"].shape[0]
        self.suppress = np.zeros(vocab, dtype=bool)
        self.suppress[[t for t in self.generation.get("suppress_tokens", []) if t < vocab]] = True
        self.suppress[self.eot + 1:] = True  # no other special token or timestamp in the text
        self.begin_suppress = [t for t in self.generation.get("begin_suppress_tokens", [220, self.eot]) if t < vocab]

    def _attention(self, prefix, x, source=None, kv=None, causal=False):
        w = self.w
        q = x @ w[prefix + ".q_proj.weight"].T + w[prefix + ".q_proj.bias"]
        if kv is None:
            src = x if source is None else source
            k = src @ w[prefix + ".k_proj.weight"].T
            v = src @ w[prefix + ".v_proj.weight"].T + w[prefix + ".v_proj.bias"]
        else:
            k, v = kv
        h = self.heads
        d = q.shape[-1] // h
        qh = q.reshape(q.shape[0], h, d).transpose(1, 0, 2) * (d ** -0.5)
        kh = k.reshape(k.shape[0], h, d).transpose(1, 0, 2)
        vh = v.reshape(v.shape[0], h, d).transpose(1, 0, 2)
        scores = qh @ kh.transpose(0, 2, 1)
        if causal:
            n = scores.shape[-1]
            scores = scores + np.triu(np.full((n, n), -np.inf, dtype=np.float32), 1)
        out = (_softmax(scores) @ vh).transpose(1, 0, 2).reshape(q.shape[0], -1)
        return out @ w[prefix + ".out_proj.weight"].T + w[prefix + ".out_proj.bias"]

    def _mlp(self, prefix, x):
        w = self.w
        hidden = _gelu(x @ w[prefix + ".fc1.weight"].T + w[prefix + ".fc1.bias"])
        return hidden @ w[prefix + ".fc2.weight"].T + w[prefix + ".fc2.bias"]

    def encode(self, mel):
        w = self.w
        x = _gelu(_conv1d(mel, w["encoder.conv1.weight"], w["encoder.conv1.bias"], 1))
        x = _gelu(_conv1d(x, w["encoder.conv2.weight"], w["encoder.conv2.bias"], 2)).T
        x = x + w["encoder.embed_positions.weight"][: x.shape[0]]
        for i in range(self.config["encoder_layers"]):
            p = f"encoder.layers.{i}"
            x = x + self._attention(p + ".self_attn", _layer_norm(x, w[p + ".self_attn_layer_norm.weight"], w[p + ".self_attn_layer_norm.bias"]))
            x = x + self._mlp(p, _layer_norm(x, w[p + ".final_layer_norm.weight"], w[p + ".final_layer_norm.bias"]))
        return _layer_norm(x, w["encoder.layer_norm.weight"], w["encoder.layer_norm.bias"])

    def transcribe(self, audio16k, max_tokens=48):
        """The text heard in up to 30 s of 16 kHz mono audio."""
        w = self.w
        enc = self.encode(log_mel(audio16k, self.n_mels))
        layers = self.config["decoder_layers"]
        cross = []
        for i in range(layers):
            p = f"decoder.layers.{i}.encoder_attn"
            cross.append((enc @ w[p + ".k_proj.weight"].T, enc @ w[p + ".v_proj.weight"].T + w[p + ".v_proj.bias"]))
        embed = w["decoder.embed_tokens.weight"]
        tokens = list(self.prompt)
        for step in range(max_tokens):
            x = embed[tokens] + w["decoder.embed_positions.weight"][: len(tokens)]
            for i in range(layers):
                p = f"decoder.layers.{i}"
                x = x + self._attention(p + ".self_attn", _layer_norm(x, w[p + ".self_attn_layer_norm.weight"], w[p + ".self_attn_layer_norm.bias"]), causal=True)
                x = x + self._attention(p + ".encoder_attn", _layer_norm(x, w[p + ".encoder_attn_layer_norm.weight"], w[p + ".encoder_attn_layer_norm.bias"]), kv=cross[i])
                x = x + self._mlp(p, _layer_norm(x, w[p + ".final_layer_norm.weight"], w[p + ".final_layer_norm.bias"]))
            last = _layer_norm(x[-1], w["decoder.layer_norm.weight"], w["decoder.layer_norm.bias"])
            logits = embed @ last
            logits[self.suppress] = -np.inf
            if step == 0:
                logits[self.begin_suppress] = -np.inf
            token = int(np.argmax(logits))
            if token == self.eot:
                break
            tokens.append(token)
        return self.tokenizer.decode(tokens[len(self.prompt):], skip_special_tokens=True).strip()


def fetch(model_id):
    """The model's folder in the local hub cache, downloaded the first time."""
    from huggingface_hub import hf_hub_download

    files = ["config.json", "generation_config.json", "tokenizer.json", "model.safetensors"]
    paths = [hf_hub_download(model_id, f) for f in files]
    return Path(paths[0]).parent
