/* Declares a class with no properties that adopts secure coding and copying. */
@interface TRoot : NSObject <NSSecureCoding, NSCopying>

- (id)initWithDictionary:(NSDictionary*)dict;

@end

