#!/bin/sh
# Makes the Piper engine and its voice ready in the voice cache, for the asset generator.
#
#   setup.sh CACHE VOICE [OWN_DIR]
#
# CACHE   the cache folder shared by every preset of a checkout (build/voice)
# VOICE   a published voice, by name (en_US-ljspeech-medium), fetched from the model hub
# OWN_DIR a folder holding a voice of one's own (NAME.onnx and NAME.onnx.json): used
#         instead of VOICE, nothing is downloaded for it
#
# The engine goes into a virtual environment CACHE/engine-piper-VERSION, the voice into
# CACHE/voices. What is already there is used as it is: a second run downloads nothing.
# Prints the engine's python and the voice's model, one a line; says what it fetches on
# standard error; exits non-zero when it cannot get either (the generator then speaks
# with espeak-ng). One setup at a time (a lock in the cache), so presets built together
# share one download.
set -eu
cache=$1
voice=$2
own=${3:-}
version=1.8.0
python=${PLUMBROOK_VOICE_PYTHON:-python3}

mkdir -p "$cache/voices"
exec 9>"$cache/.lock"
flock 9

engine=$cache/engine-piper-$version
if ! "$engine/bin/python" -c 'import piper' 2>/dev/null; then
  echo "voice: installing the Piper engine (piper-tts $version) into $engine" >&2
  rm -rf "$engine"
  "$python" -m venv "$engine" >&2
  if ! "$engine/bin/python" -m pip install --quiet --disable-pip-version-check "piper-tts==$version" >&2; then
    rm -rf "$engine"
    echo "voice: pip could not install piper-tts $version" >&2
    exit 1
  fi
fi

if [ -n "$own" ]; then
  model=$(ls "$own"/*.onnx 2>/dev/null | head -n 1)
  if [ -z "$model" ] || [ ! -s "$model.json" ]; then
    echo "voice: no NAME.onnx with its NAME.onnx.json in $own" >&2
    exit 1
  fi
else
  model=$cache/voices/$voice.onnx
  if [ ! -s "$model" ] || [ ! -s "$model.json" ]; then
    echo "voice: downloading the voice $voice" >&2
    tmp=$cache/voices/.download-$$
    rm -rf "$tmp"
    mkdir -p "$tmp"
    if ! "$engine/bin/python" -m piper.download_voices --download-dir "$tmp" "$voice" >&2 ||
       [ ! -s "$tmp/$voice.onnx" ] || [ ! -s "$tmp/$voice.onnx.json" ]; then
      rm -rf "$tmp"
      echo "voice: could not download the voice $voice" >&2
      exit 1
    fi
    mv "$tmp/$voice.onnx.json" "$model.json"
    mv "$tmp/$voice.onnx" "$model"
    rm -rf "$tmp"
  fi
fi
echo "$engine/bin/python"
echo "$model"
