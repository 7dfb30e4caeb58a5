from typing import Callable, Tuple, Union

NAMES: Tuple[str, ...]
SIGNATURE: str
SIGNATURE4: str
SIGNATURE5: str
FUNCTION_TYPE: type
FUNCTION_TYPE4: type
FUNCTION_TYPE5: type

def arity(name: str) -> int: ...
def module_of(name: str) -> str: ...
def address(name: str) -> int: ...
def ctypes_function(
    name: str,
) -> Union[
    Callable[[float, float, float], float],
    Callable[[float, float, float, float], float],
    Callable[[float, float, float, float, float], float],
]: ...
