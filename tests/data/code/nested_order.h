// Declares a tree of models with each class ahead of those that use it. Read from the bottom up,
// the order is a depth-first walk in property order: TRoot, Ta, Tb, c_Item, Td.
@interface Td : NSObject
{
    BOOL _z;
}

@property (nonatomic, assign) BOOL z;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface c_Item : NSObject
{
    int _y;
}

@property (nonatomic, assign) int y;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Tb : NSObject
{
    int _x;
}

@property (nonatomic, assign) int x;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface Ta : NSObject
{
    Tb* _b;
    NSArray* _c; // array of c_Item
}

@property (nonatomic, strong) Tb* b;
@property (nonatomic, strong) NSArray* c; // array of c_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject
{
    Ta* _a;
    Td* _d;
}

@property (nonatomic, strong) Ta* a;
@property (nonatomic, strong) Td* d;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

