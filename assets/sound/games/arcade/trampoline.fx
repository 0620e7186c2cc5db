# The mat springs under the feet: a low twang that rises.
bounce | synth 0.35 sine 110/330 fade t 0.004 0.35 0.28 + synth 0.3 triangle 220/520 fade t 0.004 0.3 0.25 gain -9 norm -7
# A splash into soapy water: a wet burst and a few drops.
splash | synth 0.5 pinknoise lowpass 2600 tremolo 30 60 fade p 0.005 0.5 0.45 + synth 0.05 sine 700/1500 fade h 0.005 0.05 0.04 gain -14 pad 0.22 + synth 0.05 sine 900/1800 fade h 0.005 0.05 0.04 gain -16 pad 0.33 norm -7
# A soft bump against the wall.
knock  | synth 0.14 sine 200/120 fade t 0.003 0.14 0.12 + synth 0.05 pinknoise lowpass 1200 fade t 0.001 0.05 0.045 gain -8 norm -8
