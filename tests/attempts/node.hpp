// The node of exercises 6 and 7, as their files define it, for the attempts at them.
#pragma once

struct Node {
    int value;
    Node *next;
};
