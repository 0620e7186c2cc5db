# A liquid poured from a bottle into the dish.
pour | synth 1.4 pinknoise sinc 600-3000 tremolo 11 40 fade h 0.08 1.4 0.3 norm -9
# A few drops of scent.
drip | synth 0.12 sine 1400/700 fade t 0.001 0.12 0.1 + synth 0.12 sine 1500/800 fade t 0.001 0.12 0.1 pad 0.35 + synth 0.12 sine 1300/650 fade t 0.001 0.12 0.1 pad 0.7 norm -8
# The thick mass sliding from the dish into the mould.
pour-mass | synth 1.6 brownnoise lowpass 600 tremolo 5 60 fade h 0.1 1.6 0.4 norm -10
# The spoon stirring the thick mass.
stir | synth 1.2 brownnoise lowpass 900 tremolo 3 70 fade h 0.1 1.2 0.3 norm -12
# The press coming down on the soap.
stamp | synth 0.25 sine 140/60 fade t 0.002 0.25 0.2 + synth 0.06 pinknoise lowpass 1500 fade t 0.001 0.06 0.05 norm -6
# A slice folded into its paper.
wrap | synth 0.35 pinknoise highpass 1500 tremolo 18 80 fade h 0.02 0.35 0.15 norm -10
