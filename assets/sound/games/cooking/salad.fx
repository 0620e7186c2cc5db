# A knife through a crisp vegetable onto the board: a short crunch and a wooden tap.
cut-1 | synth 0.07 whitenoise bandpass 3200 1.2q fade t 0.001 0.07 0.06 + synth 0.06 sine 420/260 fade t 0.001 0.06 0.05 gain -6 pad 0.04 norm -6
cut-2 | synth 0.08 whitenoise bandpass 2700 1.2q fade t 0.001 0.08 0.07 + synth 0.06 sine 380/240 fade t 0.001 0.06 0.05 gain -6 pad 0.05 norm -6
cut-3 | synth 0.06 whitenoise bandpass 3600 1.4q fade t 0.001 0.06 0.05 + synth 0.06 sine 460/280 fade t 0.001 0.06 0.05 gain -6 pad 0.03 norm -6
# The pieces sliding off the board into the bowl.
slide | synth 0.45 pinknoise bandpass 1400 0.8q fade h 0.05 0.45 0.2 + synth 0.12 sine 300/200 fade t 0.002 0.12 0.1 gain -8 pad 0.35 norm -8
# Half a lemon rubbed on the juicer: a wet squeak.
squeeze-1 | synth 0.16 sine 900/1300 tremolo 40 60 fade h 0.02 0.16 0.06 + synth 0.16 pinknoise bandpass 2000 2q gain -10 norm -9
squeeze-2 | synth 0.16 sine 1100/800 tremolo 40 60 fade h 0.02 0.16 0.06 + synth 0.16 pinknoise bandpass 1800 2q gain -10 norm -9
# Salt rattling in its shaker.
shake | synth 0.5 whitenoise highpass 4000 tremolo 14 100 fade h 0.02 0.5 0.1 norm -9
# Oil poured into the bowl: a soft glug.
pour | synth 0.5 sine 220/160 tremolo 8 70 fade h 0.05 0.5 0.15 + synth 0.5 pinknoise lowpass 900 gain -10 norm -9
# Chewing: soft crunches.
chew-1 | synth 0.09 pinknoise lowpass 1800 fade t 0.002 0.09 0.07 + synth 0.09 pinknoise lowpass 1600 fade t 0.002 0.09 0.07 pad 0.22 + synth 0.09 pinknoise lowpass 1700 fade t 0.002 0.09 0.07 pad 0.44 norm -8
chew-2 | synth 0.1 pinknoise lowpass 1500 fade t 0.002 0.1 0.08 + synth 0.1 pinknoise lowpass 1700 fade t 0.002 0.1 0.08 pad 0.25 norm -8
# Lemon juice running from the juicer into the bowl: drops falling one after another, looped.
juice | synth 0.1 sine 1500/750 fade t 0.001 0.1 0.08 + synth 0.1 sine 1350/700 fade t 0.001 0.1 0.08 pad 0.22 + synth 0.1 sine 1650/820 fade t 0.001 0.1 0.08 pad 0.41 + synth 0.1 sine 1250/640 fade t 0.001 0.1 0.08 pad 0.63 + synth 0.8 pinknoise bandpass 2400 2q gain -18 norm -9
