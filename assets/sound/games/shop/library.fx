# The stamp coming down on a page: a soft knock with a little paper in it.
thump | synth 0.16 sine 140/60 fade h 0.005 0.16 0.1 + synth 0.08 pinknoise gain -10 lowpass 1800 fade h 0.003 0.08 0.05 norm -8
