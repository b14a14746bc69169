// Defines one global integer, set to zero, and no behaviour.
int dawn_game_placeholder = 0;
