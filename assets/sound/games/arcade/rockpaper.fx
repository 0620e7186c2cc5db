# The three buttons: a soft knock for the fist, a flap for the open hand, a tick for the fingers.
tap-rock     | synth 0.12 sine 240/120 fade t 0.003 0.12 0.1 + synth 0.04 pinknoise lowpass 1500 fade t 0.001 0.04 0.035 gain -10 norm -7
tap-paper    | synth 0.14 pinknoise bandpass 1800 0.9q fade h 0.02 0.14 0.1 + synth 0.08 sine 520/760 fade q 0.003 0.08 0.06 gain -8 norm -8
tap-scissors | synth 0.05 sine 1400/1900 fade t 0.001 0.05 0.045 + synth 0.05 sine 1700/2300 fade t 0.001 0.05 0.045 pad 0.07 norm -9
# The fist comes down on the scissors: a round, soft thud.
thump        | synth 0.35 sine 150/55 fade t 0.004 0.35 0.3 + synth 0.08 pinknoise lowpass 900 fade t 0.002 0.08 0.07 gain -6 norm -6
# The paper folds round the fist.
wrap         | synth 0.45 pinknoise bandpass 2200 1.1q flanger 0 5 30 80 3 fade h 0.12 0.45 0.25 norm -8
# Two snips of the fingers.
snip         | synth 0.06 whitenoise bandpass 4200 2q fade t 0.001 0.06 0.05 + synth 0.06 whitenoise bandpass 3800 2q fade t 0.001 0.06 0.05 pad 0.15 norm -8
# A friendly crowd's "ohh", falling and kind.
aww          | synth 0.9 sawtooth 330/250 lowpass 900 tremolo 5 20 fade h 0.1 0.9 0.4 + synth 0.9 sawtooth 262/200 lowpass 800 tremolo 6 20 fade h 0.12 0.9 0.4 gain -3 norm -10
