// Declares a root class of immutable and mutable arrays after the item classes that three of them
// name, which come in reverse of the property order.
@interface mutobjs_Item : NSObject

@property (nonatomic, strong) NSNull* c;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface more_Item : NSObject

@property (nonatomic, strong) NSString* b;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface objs_Item : NSObject

@property (nonatomic, assign) int a;

- (id)initWithDictionary:(NSDictionary*)dict;

@end

@interface TRoot : NSObject

@property (nonatomic, strong) NSArray* nums;
@property (nonatomic, strong) NSArray* nested;
@property (nonatomic, strong) NSArray* none;
@property (nonatomic, strong) NSArray* nullFirst;
@property (nonatomic, strong) NSArray* objs; // array of objs_Item
@property (nonatomic, strong) NSArray* more; // array of more_Item
// Held strong rather than copied: copy would store an immutable NSArray, and later mutation would
// throw.
@property (nonatomic, strong) NSMutableArray* mut;
@property (nonatomic, strong) NSMutableArray* mutobjs; // array of mutobjs_Item

- (id)initWithDictionary:(NSDictionary*)dict;

@end

