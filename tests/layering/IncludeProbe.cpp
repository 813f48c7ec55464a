// Built only by the layering checks: includes the one header a check names, against one target.
#include MORPHLET_PROBE_HEADER
