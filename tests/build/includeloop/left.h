#pragma once

// Calls the right one, which calls back.
int left();
