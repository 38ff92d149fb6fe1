"""The community hub's few pictures; the rest of it is widgets."""

from kit import *

picture("SharesSortingHighlight", path([(0, 0), (10, -14), (180, -14), (180, 14), (10, 14)], lit(RED, 90)), (0, -14, 180, 28))
picture("SharesPlayBtn", group(round_looks(15, symbol("play", 15), GREEN)[0], x=16, y=16))

with clip("LoadingAnim", 36) as spinner:
    stones = [circle(*polar(14, -45 * index), 4.2 - 0.4 * index, rounded(IRON)) for index in range(7)]
    spinner.add(stones).key(36, rotation=350)
