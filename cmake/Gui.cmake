# Built by the presentation work.
