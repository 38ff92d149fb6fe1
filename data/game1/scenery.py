"""The places that both editions visit."""

from ._landscape import backdrop
from ._places import BASE_PLACES, PLACES

for number in range(BASE_PLACES):
    backdrop(number, PLACES[number])
