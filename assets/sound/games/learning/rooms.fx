# The bag's zip: a quick run of teeth, rising.
zip | synth 0.32 pinknoise gain -4 bandpass 3800 2q tremolo 60 90 + synth 0.32 sine 900/2400 gain -18 tremolo 60 90 fade h 0.02 0.32 0.06 norm -9
