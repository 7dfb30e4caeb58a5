import ctypes
from typing import Callable, Tuple

NAMES: Tuple[str, ...]
SIGNATURE: str
FUNCTION_TYPE: type

def address(name: str) -> int: ...
def ctypes_function(name: str) -> Callable[[float, float, float], float]: ...
