// The add and extract options and the command lines they build live here.
