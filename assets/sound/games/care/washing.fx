# Water running from the tap into the basin.
water | synth 3 pinknoise sinc 400-4000 tremolo 9 45 tremolo 13.7 35 flanger 2 6 50 70 5 norm -12
# Lather: a soft, bubbly hiss.
lather | synth 2 pinknoise bandpass 2600 1.2q tremolo 17 60 tremolo 5.3 40 norm -14
# Two hands rubbing each other.
rub | synth 1.6 pinknoise bandpass 1400 1.5q tremolo 6 90 norm -13
# Water splashed on the face: three scoops.
splash | synth 0.5 pinknoise lowpass 3000 fade t 0.01 0.5 0.35 + synth 0.5 pinknoise lowpass 3000 fade t 0.01 0.5 0.35 pad 1.2 + synth 0.5 pinknoise lowpass 3000 fade t 0.01 0.5 0.35 pad 2.4 norm -9
# Paste squeezed from the tube.
squeeze | synth 0.8 pinknoise lowpass 700 tremolo 11 70 fade h 0.05 0.8 0.3 norm -12
# A brush going over teeth.
brushing | synth 1.2 whitenoise highpass 3000 tremolo 8 95 norm -16
# Rinsing the mouth: a little gargle.
gargle | synth 1.4 pinknoise lowpass 900 tremolo 19 80 tremolo 3 40 fade h 0.1 1.4 0.4 norm -11
# The hand shower.
shower | synth 3 pinknoise sinc 800-6000 tremolo 11 35 norm -13
# The towel rubbed over skin.
towel | synth 0.6 pinknoise bandpass 900 0.8q tremolo 4 80 fade h 0.05 0.6 0.2 norm -13
